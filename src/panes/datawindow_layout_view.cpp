#include "panes/datawindow_layout_view.h"

#include <QPainter>

namespace tavimor {
namespace {

constexpr int kBandNameWidth = 8;  // the margin left of the bands

QColor fillOf(const std::string& kind) {
  if (kind == "column") return QColor(255, 255, 255);
  if (kind == "text") return QColor(236, 240, 250);
  if (kind == "compute") return QColor(240, 250, 236);
  if (kind == "report" || kind == "graph") return QColor(250, 244, 230);
  if (kind == "button") return QColor(225, 225, 225);
  return QColor(0, 0, 0, 0);
}

}  // namespace

DataWindowLayoutView::DataWindowLayoutView(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
}

void DataWindowLayoutView::showPicture(LayoutPicture picture) {
  picture_ = std::move(picture);
  resize(sizeHint());
  update();
}

void DataWindowLayoutView::setZoom(double zoom) {
  zoom_ = zoom;
  resize(sizeHint());
  update();
}

QSize DataWindowLayoutView::sizeHint() const {
  return QSize(kBandNameWidth + static_cast<int>(picture_.width * zoom_) + 20,
               static_cast<int>(picture_.height * zoom_) + 20);
}

void DataWindowLayoutView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const double z = zoom_;
  const int right = width();
  auto rectOf = [&](const LayoutRect& r) {
    return QRectF(kBandNameWidth + r.x * z, r.y * z, std::max(1.0, r.width * z), std::max(1.0, r.height * z));
  };
  QFont font = painter.font();
  font.setPointSizeF(std::max(5.0, 8.0 * z));
  painter.setFont(font);
  for (const LayoutBand& band : picture_.bands) {
    const QRectF bar(0, band.bar.y * z, right, band.bar.height * z);
    painter.fillRect(bar, QColor(220, 220, 220));
    painter.setPen(QColor(70, 70, 70));
    painter.drawText(bar.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(band.name) + QStringLiteral(" \u2191"));
  }
  painter.setPen(QColor(200, 200, 200));
  painter.drawLine(QPointF(kBandNameWidth, 0), QPointF(kBandNameWidth, picture_.height * z));
  for (const LayoutBox& box : picture_.boxes) {
    const QRectF area = rectOf(box.area);
    const std::string& kind = box.object->kind;
    painter.setPen(QColor(60, 60, 60));
    if (kind == "line") {
      painter.drawLine(area.topLeft(), QPointF(area.left() + box.area.width * z, area.top() + box.area.height * z));
      continue;
    }
    painter.setBrush(fillOf(kind));
    if (kind == "ellipse")
      painter.drawEllipse(area);
    else
      painter.drawRect(area);
    painter.setBrush(Qt::NoBrush);
    painter.save();
    painter.setClipRect(area);
    const Qt::Alignment vertical = kind == "groupbox" ? Qt::AlignTop : Qt::AlignVCenter;
    painter.drawText(area.adjusted(2, 0, -2, 0), static_cast<int>(Qt::AlignLeft | vertical | Qt::TextSingleLine),
                     QString::fromStdString(box.label));
    painter.restore();
  }
}

}  // namespace tavimor
