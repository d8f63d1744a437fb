// The preview window's paging and zoom controls, and reports printed to PDF files.

#include "printing/qt/preview_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <string>

#include "printing/qt/qt_font_metrics.h"
#include "printing/qt/report_renderer.h"
#include "printing/report_writer.h"
#include "support/pbl_fixture.h"
#include "support/recording_ui_host.h"

namespace tavimor::printing {
namespace {

// A stream of that many pages, each with its number and a rule.
ReportStream streamOf(int pages) {
  ReportStream stream;
  for (int page = 1; page <= pages; ++page) {
    ReportPage& added = stream.pages.emplace_back();
    using Type = DrawOperation::Type;
    DrawOperation text;
    text.type = Type::Text;
    text.x = 0.5;
    text.y = 1;
    text.text = "page " + std::to_string(page);
    DrawOperation line;
    line.type = Type::Line;
    line.x = 0.5;
    line.y = line.y2 = 1.2;
    line.x2 = 8;
    line.penWidth = 5;
    DrawOperation icon;
    icon.type = Type::Icon;
    icon.x = 0.5;
    icon.y = 1.3;
    icon.x2 = 0.65;
    icon.y2 = 1.45;
    icon.kind = kKindWindow;
    added.operations.insert(added.operations.end(), {text, line, icon});
  }
  return stream;
}

// The number of pages of a PDF file Qt wrote: its page tree's count.
int pdfPageCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray data = file.readAll();
  static const QRegularExpression count(QStringLiteral("/Count (\\d+)"));
  const QRegularExpressionMatch match = count.match(QString::fromLatin1(data));
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

class PreviewFormTest : public ::testing::Test {
 protected:
  void open(int pages) {
    stream = streamOf(pages);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(dir.file("preview.pdf")));
    printer.setFullPage(true);
    form = std::make_unique<TPreviewForm>(host, stream, printer);
    form->show();
    QCoreApplication::processEvents();
  }
  template <class T>
  T* child(const char* name) {
    T* found = form->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void click(const char* name) { child<QToolButton>(name)->click(); }
  void type(const char* edit, const QString& text) {
    QLineEdit* line = child<QLineEdit>(edit);
    line->setText(text);
    QTest::keyClick(line, Qt::Key_Return);
  }
  QString label() { return child<QLabel>("PageLabel")->text(); }
  QString zoom() { return child<QLineEdit>("ZoomEdit")->text(); }

  testing::ScratchDir dir;
  testing::RecordingUiHost host;
  ReportStream stream;
  QPrinter printer;
  std::unique_ptr<TPreviewForm> form;
};

TEST_F(PreviewFormTest, AOnePageReportStaysOnItsPage) {
  open(1);
  EXPECT_EQ(form->windowTitle(), "Print Preview");
  EXPECT_EQ(label(), "Page 1 of 1");
  click("SBNextPage");
  click("SBPrevPage");
  EXPECT_EQ(label(), "Page 1 of 1");
  EXPECT_EQ(child<QLineEdit>("PageEdit")->text(), "1");
}

TEST_F(PreviewFormTest, ThePageEditShowsTheTypedPageAndIgnoresOthers) {
  open(5);
  EXPECT_EQ(label(), "Page 1 of 5");
  type("PageEdit", "3");
  EXPECT_EQ(label(), "Page 3 of 5");
  EXPECT_EQ(form->currentPage(), 3);
  for (const char* bad : {"abc", "0", "6"}) {
    type("PageEdit", bad);
    EXPECT_EQ(form->currentPage(), 3) << bad;
  }
  click("SBNextPage");
  EXPECT_EQ(label(), "Page 4 of 5");
}

TEST_F(PreviewFormTest, ZoomStepsByTenAndTheEditTakesNumbersOnly) {
  open(2);
  EXPECT_EQ(zoom(), "100");
  click("SBZoomIn");
  EXPECT_EQ(zoom(), "110.0");
  click("SBZoomOut");
  click("SBZoomOut");
  EXPECT_EQ(zoom(), "90.0");
  type("ZoomEdit", "150");
  EXPECT_EQ(zoom(), "150.0");
  EXPECT_DOUBLE_EQ(form->zoomFactor(), 150);
  type("ZoomEdit", "abc");
  EXPECT_DOUBLE_EQ(form->zoomFactor(), 150);
}

// The point of the pages at the view's top-left corner, in the pages' own units.
QPointF topLeftShown(const QGraphicsView& view) { return view.mapToScene(0, 0); }

bool atTopLeft(const QGraphicsView& view) {
  return view.verticalScrollBar()->value() == view.verticalScrollBar()->minimum() &&
         view.horizontalScrollBar()->value() == view.horizontalScrollBar()->minimum();
}

// The preview opens at the top-left of page 1, at every zoom; a zoom keeps the part of the
// page that was at the top-left there, and Zoom Whole Page shows the whole current page.
TEST_F(PreviewFormTest, OpensAtTheTopOfPageOneAndZoomingKeepsTheTopLeftInPlace) {
  open(3);
  const QGraphicsView* view = form->findChild<QGraphicsView*>();
  ASSERT_NE(view, nullptr);
  ASSERT_GT(view->verticalScrollBar()->maximum(), 0) << "a page at 100% is taller than the window";
  EXPECT_TRUE(atTopLeft(*view)) << view->verticalScrollBar()->value();
  EXPECT_EQ(label(), "Page 1 of 3");
  for (const char* percent : {"250", "40", "100"}) {
    type("ZoomEdit", QString::fromLatin1(percent));
    EXPECT_TRUE(atTopLeft(*view)) << percent;
  }
  click("SBZoomIn");
  EXPECT_TRUE(atTopLeft(*view));
  click("SBZoomPageWidth");
  EXPECT_TRUE(atTopLeft(*view));

  type("ZoomEdit", "200");
  click("SBNextPage");
  click("SBNextPage");
  ASSERT_EQ(form->currentPage(), 3);
  view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum() / 2);
  const QPointF shown = topLeftShown(*view);
  click("SBZoomIn");
  const double pixel = 1 / view->transform().m11();  // one pixel of the window, in the pages' units
  EXPECT_NEAR(topLeftShown(*view).x(), shown.x(), 2 * pixel);
  EXPECT_NEAR(topLeftShown(*view).y(), shown.y(), 2 * pixel);
  EXPECT_EQ(form->currentPage(), 3);

  click("SBZoomPage");
  EXPECT_EQ(form->currentPage(), 3);
  const QRect page = view->mapFromScene(view->scene()->items().front()->sceneBoundingRect()).boundingRect();
  EXPECT_GE(view->viewport()->rect().height() + 2, page.height()) << "the whole page fits";

  // Activating the window again starts anew at the top of page 1.
  form->hide();
  form->show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(atTopLeft(*view));
  EXPECT_EQ(label(), "Page 1 of 3");
}

TEST_F(PreviewFormTest, PrintWithoutTheDialogPrintsEveryPageAsPrintDoes) {
  open(5);
  EXPECT_FALSE(child<QCheckBox>("PrintDialogBox")->isChecked());
  click("SBPrint");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(pdfPageCount(QString::fromStdString(dir.file("preview.pdf"))), 5);

  QPrinter direct;
  direct.setOutputFormat(QPrinter::PdfFormat);
  direct.setOutputFileName(QString::fromStdString(dir.file("direct.pdf")));
  EXPECT_EQ(printReport(stream, direct), "");
  EXPECT_EQ(pdfPageCount(QString::fromStdString(dir.file("direct.pdf"))), 5);
}

TEST_F(PreviewFormTest, PrintWithoutAPrinterSaysNoneIsInstalled) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed here";
  open(2);
  printer.setOutputFormat(QPrinter::NativeFormat);
  printer.setOutputFileName({});
  EXPECT_TRUE(printerMissing(printer));
  click("SBPrint");
  EXPECT_EQ(host.messageLines(), std::vector<std::string>{"Print: No printers are installed."});
}

TEST(ReportRenderer, PrintsAPageRangeAndNamesAFileThatCannotBeWritten) {
  testing::ScratchDir dir;
  const ReportStream stream = streamOf(5);
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(dir.file("range.pdf")));
  EXPECT_EQ(printReport(stream, printer, 2, 3), "");
  EXPECT_EQ(pdfPageCount(QString::fromStdString(dir.file("range.pdf"))), 2);

  const std::string unwritable = dir.file("missing/folder/out.pdf");
  printer.setOutputFileName(QString::fromStdString(unwritable));
  EXPECT_EQ(printReport(stream, printer), "the file " + unwritable + " cannot be written");
}

}  // namespace
}  // namespace tavimor::printing
