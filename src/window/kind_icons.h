#pragma once
// The pictures of the program, from its resources: the kind icons (ImageListRes: image
// index = kind code), the 17 tool-bar glyphs and the splash picture. Kind icons and glyphs
// are drawn on teal (0,128,128), which is made transparent here.

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <string>
#include <vector>

namespace tavimor {

// The picture at a resource path with its teal background transparent; null when missing.
QPixmap loadTransparentPicture(const QString& resourcePath);

// The resource path of a kind icon: named by the icon name of the kind table, not by code.
QString kindIconPath(const std::string& iconName);

// The kind icons in the order they were added. Image index equals kind code as long as
// every picture loaded; a missing picture adds nothing (the caller beeps).
class KindImageList {
 public:
  bool add(const std::string& iconName);
  void clear() { images_.clear(); }
  int count() const { return static_cast<int>(images_.size()); }
  // The image at an index, or a null icon outside the list.
  QIcon icon(int index) const;
  QPixmap pixmap(int index) const;

 private:
  std::vector<QPixmap> images_;
};

// Number of glyphs of the tool bar's image list.
inline constexpr int kToolbarGlyphCount = 18;
// The glyph at an index of the tool bar's image list (0 Close ... 16 Help, 17 DataWindows).
QIcon toolbarGlyph(int index);

// The splash picture "TVSPLASH" (90 x 128) and the program's own icon.
QPixmap splashPicture();
QIcon programIcon();

}  // namespace tavimor
