#include <gtest/gtest.h>

#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "model/kind_table.h"
#include "shell/message_box.h"
#include "shell/splash.h"
#include "support/qt/gui_app.h"
#include "window/kind_icons.h"

namespace tavimor {
namespace {

TEST(KindPictures, EveryKindHasItsPictureWithATransparentBackground) {
  testing::guiApplication();
  KindImageList list;
  for (int kind = 0; kind < kKindCount; ++kind) {
    const std::string name = kindInfo(static_cast<ObjectKind>(kind)).iconName;
    ASSERT_TRUE(list.add(name)) << name;
    const QImage image = list.pixmap(kind).toImage();
    EXPECT_EQ(image.size(), QSize(16, 15)) << name;
  }
  EXPECT_EQ(list.count(), kKindCount);
  // The function icon stands on teal in its file: the corners are transparent here.
  const QImage func = list.pixmap(kKindFunction).toImage();
  EXPECT_EQ(qAlpha(func.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(func.pixel(8, 7)), 255);
  EXPECT_FALSE(list.add("NOSUCH")) << "a missing picture adds nothing";
  EXPECT_EQ(list.count(), kKindCount);
  EXPECT_TRUE(list.icon(kKindCount).isNull());
}

TEST(KindPictures, ToolBarGlyphsAndTheSplashPicture) {
  testing::guiApplication();
  for (int i = 0; i < kToolbarGlyphCount; ++i) EXPECT_FALSE(toolbarGlyph(i).isNull()) << i;
  EXPECT_TRUE(toolbarGlyph(kToolbarGlyphCount).isNull());
  EXPECT_EQ(splashPicture().size(), QSize(90, 128));
}

// The darkest grey of the opaque pixels of an icon's pixmap in `mode`, and how many are opaque.
std::pair<int, int> darkestOpaque(const QIcon& icon, QIcon::Mode mode) {
  const QImage image = icon.pixmap(QSize(16, 16), mode).toImage().convertToFormat(QImage::Format_ARGB32);
  int darkest = 255, opaque = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 128) {
        ++opaque;
        darkest = std::min(darkest, qGray(image.pixel(x, y)));
      }
  return {darkest, opaque};
}

TEST(KindPictures, EveryGlyphLooksGreyWhenDisabled) {
  testing::guiApplication();
  for (int i = 0; i < kToolbarGlyphCount; ++i) {
    SCOPED_TRACE(i);
    const QIcon glyph = toolbarGlyph(i);
    const auto [normalDarkest, normalOpaque] = darkestOpaque(glyph, QIcon::Normal);
    const auto [disabledDarkest, disabledOpaque] = darkestOpaque(glyph, QIcon::Disabled);
    EXPECT_EQ(disabledOpaque, normalOpaque) << "the shape stays";
    EXPECT_GE(disabledDarkest, 128) << "no dark pixel is left";
    EXPECT_LT(normalDarkest, 128) << "the enabled glyph has dark pixels to grey";
  }
}

TEST(MessageBoxes, CarryTheExactTextCaptionButtonsAndDefault) {
  testing::guiApplication();
  auto box = buildMessageBox(nullptr, "Do you wish to exit Tavimor?", "Exit Confirmation", MsgButtons::YesNo,
                             MsgIcon::Question, MsgAnswer::No);
  EXPECT_EQ(box->text(), "Do you wish to exit Tavimor?");
  EXPECT_EQ(box->windowTitle(), "Exit Confirmation");
  EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
  EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::No));
  EXPECT_EQ(box->icon(), QMessageBox::Question);

  auto plain = buildMessageBox(nullptr, "a <b>", "c", MsgButtons::Ok, MsgIcon::Error, MsgAnswer::Ok);
  EXPECT_EQ(plain->textFormat(), Qt::PlainText) << "texts are shown as they are";
  EXPECT_EQ(plain->icon(), QMessageBox::Critical);
}

TEST(MessageBoxes, ALongTextScrollsInsideABoxThatFitsTheScreen) {
  testing::guiApplication();
  std::string text = "Parser() found an unknown token in:";
  for (int line = 0; line < 2000; ++line) text += "\r\nls_value = of_compute(" + std::to_string(line) + ")";
  auto box = buildMessageBox(nullptr, text, "Parser() Unknown Token", MsgButtons::Ok, MsgIcon::Error, MsgAnswer::Ok);
  EXPECT_EQ(box->text().toStdString(), text);
  auto* area = box->findChild<QScrollArea*>("messageTextArea");
  ASSERT_NE(area, nullptr);
  box->show();
  ASSERT_TRUE(testing::processEventsUntil([&] { return box->isVisible(); }));
  const QRect screen = box->screen()->availableGeometry();
  EXPECT_LE(box->frameGeometry().height(), screen.height());
  EXPECT_LE(box->frameGeometry().width(), screen.width());
  EXPECT_GT(area->verticalScrollBar()->maximum(), 0) << "the text scrolls";
  box->close();

  auto shortBox = buildMessageBox(nullptr, "Two\r\nlines", "c", MsgButtons::Ok, MsgIcon::None, MsgAnswer::Ok);
  EXPECT_EQ(shortBox->findChild<QScrollArea*>("messageTextArea"), nullptr);
}

TEST(Splash, TheStartUpSplashClosesByItselfAndTheAboutBoxWaitsForOk) {
  testing::guiApplication();
  EXPECT_EQ(TwSplash::versionText(), "Version 6.0.0.0");

  QPointer<TwSplash> splash = new TwSplash(nullptr, false);
  splash->show();
  EXPECT_EQ(TwSplash::current(), splash.data());
  EXPECT_FALSE(splash->okButton()->isVisible());
  EXPECT_EQ(splash->size(), QSize(419, 256));
  EXPECT_TRUE(splash->closeTimer().isActive());
  EXPECT_EQ(splash->closeTimer().interval(), 4000);
  splash->closeTimer().setInterval(1);  // no need to wait four seconds here
  splash->closeTimer().start();
  testing::processEventsUntil([&] { return splash.isNull(); });
  EXPECT_TRUE(splash.isNull()) << "closing frees it";
  EXPECT_EQ(TwSplash::current(), nullptr);

  TwSplash about(nullptr, true);
  about.show();
  EXPECT_TRUE(about.okButton()->isVisible());
  EXPECT_EQ(about.height(), 325);
  EXPECT_FALSE(about.closeTimer().isActive());
  EXPECT_EQ(about.windowTitle(), "About Tavimor");
  about.okButton()->click();
  EXPECT_FALSE(about.isVisible());
}

}  // namespace
}  // namespace tavimor
