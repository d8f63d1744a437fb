#include "window/kind_icons.h"

#include <QImage>

// The resources live in a static library: naming their initialiser here keeps the linker
// from dropping them, and registers them before the first picture is read.
static void initResourcesOnce() {
  static const bool done = [] {
    Q_INIT_RESOURCE(resources);
    return true;
  }();
  (void)done;
}

namespace tavimor {

namespace {
constexpr QRgb kTeal = 0xFF008080;

// File names of the tool-bar glyphs, by image index.
constexpr const char* kGlyphFiles[kToolbarGlyphCount] = {
    "00-close",
    "01-open",
    "02-refresh",
    "03-cancel",
    "04-printpreview",
    "05-print",
    "06-find",
    "07-ancestor",
    "08-descendent",
    "09-ancestorevents",
    "10-ancestorvariables",
    "11-ancestorfunctions",
    "12-showarguments",
    "13-jumptopbobject",
    "14-switchtopb",
    "15-preferences",
    "16-help",
    "17-datawindows",
};
}  // namespace

QPixmap loadTransparentPicture(const QString& resourcePath) {
  initResourcesOnce();
  QImage image(resourcePath);
  if (image.isNull()) return {};
  image = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (line[x] == kTeal) line[x] = qRgba(0, 0, 0, 0);
    }
  }
  return QPixmap::fromImage(image);
}

QString kindIconPath(const std::string& iconName) {
  return QStringLiteral(":/kinds/%1.png").arg(QString::fromStdString(iconName));
}

bool KindImageList::add(const std::string& iconName) {
  QPixmap picture = loadTransparentPicture(kindIconPath(iconName));
  if (picture.isNull()) return false;
  images_.push_back(picture);
  return true;
}

QIcon KindImageList::icon(int index) const {
  if (index < 0 || index >= count()) return {};
  return QIcon(images_[index]);
}

QPixmap KindImageList::pixmap(int index) const {
  if (index < 0 || index >= count()) return {};
  return images_[index];
}

// The disabled look of a glyph: its grey levels moved into the upper half, shape and
// transparency kept. The style's own disabled rendering leaves black glyphs black.
QPixmap disabledGlyph(const QPixmap& glyph) {
  QImage image = glyph.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int grey = 128 + qGray(line[x]) / 2;
      line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
    }
  }
  return QPixmap::fromImage(image);
}

QIcon toolbarGlyph(int index) {
  if (index < 0 || index >= kToolbarGlyphCount) return {};
  const QPixmap glyph =
      loadTransparentPicture(QStringLiteral(":/toolbar/%1.png").arg(QLatin1String(kGlyphFiles[index])));
  QIcon icon(glyph);
  if (!glyph.isNull()) icon.addPixmap(disabledGlyph(glyph), QIcon::Disabled);
  return icon;
}

QPixmap splashPicture() {
  initResourcesOnce();
  return QPixmap(QStringLiteral(":/TVSPLASH.png"));
}

QIcon programIcon() {
  initResourcesOnce();
  return QIcon(QStringLiteral(":/tavimor.png"));
}

}  // namespace tavimor
