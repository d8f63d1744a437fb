#pragma once
// The Layout tab's picture of a DataWindow: each band as a strip with its name and a line at
// its bottom, each display object drawn at its place and size with its text or column name in
// it, at a zoom of the DataWindow's size on screen.

#include <QWidget>

#include "datawindow/layout_picture.h"

namespace tavimor {

class DataWindowLayoutView : public QWidget {
 public:
  explicit DataWindowLayoutView(QWidget* parent = nullptr);

  void showPicture(LayoutPicture picture);
  void setZoom(double zoom);
  double zoom() const { return zoom_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  LayoutPicture picture_;
  double zoom_ = 1.0;
};

}  // namespace tavimor
