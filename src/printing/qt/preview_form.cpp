#include "printing/qt/preview_form.h"

#include <QCheckBox>
#include <QEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "platform/ui_host.h"
#include "printing/qt/report_renderer.h"

namespace tavimor::printing {

namespace {

constexpr double kZoomIncrement = 10;  // percent
constexpr double kMinimumZoom = 1;

}  // namespace

TPreviewForm::TPreviewForm(UiHost& host, const ReportStream& stream, QPrinter& printer, QWidget* parent)
    : QDialog(parent), host_(host), stream_(stream), printer_(printer) {
  setObjectName(QStringLiteral("PreviewForm"));
  setWindowTitle(QStringLiteral("Print Preview"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The tool panel in two rows, buttons above the edits, so that the window fits a screen of
  // 1024 pixels and more with every control in view.
  auto* panel = new QWidget(this);
  auto* rows = new QVBoxLayout(panel);
  rows->setContentsMargins(4, 4, 4, 4);
  rows->setSpacing(2);
  ToolPanel = new QHBoxLayout;
  rows->addLayout(ToolPanel);
  auto* tools = new QHBoxLayout;
  rows->addLayout(tools);
  layout->addWidget(panel);

  connect(addButton("SBDone", QStringLiteral("Cancel")), &QToolButton::clicked, this, &QDialog::reject);
  connect(addButton("SBPrint", QStringLiteral("Print")), &QToolButton::clicked, this, &TPreviewForm::SBPrintClick);
  connect(addButton("SBZoomIn", QStringLiteral("Zoom In")), &QToolButton::clicked, this,
          [this] { setZoomFactor(ZoomFactor + kZoomIncrement); });
  connect(addButton("SBZoomOut", QStringLiteral("Zoom Out")), &QToolButton::clicked, this,
          [this] { setZoomFactor(ZoomFactor - kZoomIncrement); });
  connect(addButton("SBZoomPageWidth", QStringLiteral("Zoom Page Width")), &QToolButton::clicked, this, [this] {
    const QPointF shown = topLeftShown();
    FilePreview1->fitToWidth();
    setZoomFactor(FilePreview1->zoomFactor() * 100, shown);
  });
  connect(addButton("SBZoomPage", QStringLiteral("Zoom Whole Page")), &QToolButton::clicked, this, [this] {
    const int page = currentPage();
    FilePreview1->fitInView();
    setZoomFactor(FilePreview1->zoomFactor() * 100, pageTopLeft(page));
  });
  connect(addButton("SBPrevPage", QStringLiteral("Prev Page")), &QToolButton::clicked, this,
          [this] { showPage(currentPage() - 1); });
  connect(addButton("SBNextPage", QStringLiteral("Next Page")), &QToolButton::clicked, this,
          [this] { showPage(currentPage() + 1); });

  PrintDialogBox = new QCheckBox(QStringLiteral(" Print Dialog"), panel);
  PrintDialogBox->setObjectName(QStringLiteral("PrintDialogBox"));
  PrintDialogBox->setLayoutDirection(Qt::RightToLeft);  // the caption at the left of the box
  tools->addWidget(PrintDialogBox);
  tools->addWidget(new QLabel(QStringLiteral("Zoom %"), panel));
  ZoomEdit = new QLineEdit(QStringLiteral("100"), panel);
  ZoomEdit->setObjectName(QStringLiteral("ZoomEdit"));
  ZoomEdit->setMaximumWidth(70);
  tools->addWidget(ZoomEdit);
  tools->addWidget(new QLabel(QStringLiteral("Page #"), panel));
  PageEdit = new QLineEdit(panel);
  PageEdit->setObjectName(QStringLiteral("PageEdit"));
  PageEdit->setMaximumWidth(50);
  tools->addWidget(PageEdit);
  PageLabel = new QLabel(QStringLiteral("Page 1 of 1"), panel);
  PageLabel->setObjectName(QStringLiteral("PageLabel"));
  tools->addWidget(PageLabel);
  tools->addStretch();
  ToolPanel->addStretch();
  // Enter and leaving the edit both end the edit.
  connect(ZoomEdit, &QLineEdit::editingFinished, this, &TPreviewForm::ZoomEditExit);
  connect(PageEdit, &QLineEdit::editingFinished, this, &TPreviewForm::PageEditExit);

  FilePreview1 = new QPrintPreviewWidget(&printer_, this);
  FilePreview1->setObjectName(QStringLiteral("FilePreview1"));
  layout->addWidget(FilePreview1, 1);
  connect(FilePreview1, &QPrintPreviewWidget::paintRequested, this, &TPreviewForm::paintPages);
  connect(FilePreview1, &QPrintPreviewWidget::previewChanged, this, &TPreviewForm::FilePreview1PageChange);
  // The view that shows the pages, one below the other, in the preview widget.
  PageView = FilePreview1->findChild<QGraphicsView*>();

  resize(800, 900);
  if (QScreen* screen = this->screen()) {
    const QRect available = screen->availableGeometry();
    resize(std::min(width(), available.width()), std::min(height(), available.height()));
    move(available.center() - rect().center());
  }
}

QToolButton* TPreviewForm::addButton(const char* name, const QString& hint) {
  auto* button = new QToolButton(this);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(hint);
  button->setToolTip(hint);
  ToolPanel->addWidget(button);
  return button;
}

int TPreviewForm::currentPage() const { return FilePreview1->currentPage(); }

int TPreviewForm::pageCount() const { return static_cast<int>(stream_.pages.size()); }

void TPreviewForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

void TPreviewForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

// Every activation starts the preview anew at the top-left of page 1. The new preview is
// fitted into the view, centred on page 1, before the zoom applies; the zoom alone would
// keep that centre, which leaves the top of a page taller than the window out of sight.
void TPreviewForm::FormActivate() {
  FilePreview1->updatePreview();
  applyZoom();
  showPage(1);
  scrollTo(pageTopLeft(1));
  FilePreview1PageChange();
}

void TPreviewForm::paintPages(QPrinter* printer) {
  QPainter painter(printer);
  for (size_t page = 0; page < stream_.pages.size(); ++page) {
    if (page > 0) printer->newPage();
    paintReportPage(painter, stream_.pages[page], printer->resolution());
  }
}

void TPreviewForm::showPage(int page) {
  if (page < 1 || page > pageCount()) return;
  FilePreview1->setCurrentPage(page);
  FilePreview1PageChange();
}

void TPreviewForm::applyZoom() {
  FilePreview1->setZoomMode(QPrintPreviewWidget::CustomZoom);
  FilePreview1->setZoomFactor(ZoomFactor / 100);
}

void TPreviewForm::setZoomFactor(double percent) { setZoomFactor(percent, topLeftShown()); }

void TPreviewForm::setZoomFactor(double percent, QPointF topLeft) {
  ZoomFactor = std::max(percent, kMinimumZoom);
  applyZoom();
  scrollTo(topLeft);
  FilePreview1ZoomChange();
}

QPointF TPreviewForm::topLeftShown() const { return PageView ? PageView->mapToScene(0, 0) : QPointF(); }

// The top-left corner of a page with the margin around it, in the view's scene.
QPointF TPreviewForm::pageTopLeft(int page) const {
  if (!PageView || !PageView->scene()) return {};
  QList<QGraphicsItem*> pages = PageView->scene()->items();
  if (page < 1 || page > pages.size()) return PageView->sceneRect().topLeft();
  std::sort(pages.begin(), pages.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) { return a->y() < b->y(); });
  return pages[page - 1]->sceneBoundingRect().topLeft();
}

// Scrolls the view so that `topLeft` is at its top-left corner, as far as the scroll bars go.
void TPreviewForm::scrollTo(QPointF topLeft) {
  if (!PageView) return;
  const QPoint offset = PageView->mapFromScene(topLeft);
  PageView->horizontalScrollBar()->setValue(PageView->horizontalScrollBar()->value() + offset.x());
  PageView->verticalScrollBar()->setValue(PageView->verticalScrollBar()->value() + offset.y());
}

void TPreviewForm::FilePreview1PageChange() {
  const int page = std::max(currentPage(), 1);
  PageEdit->setText(QString::number(page));
  PageLabel->setText(QStringLiteral("Page %1 of %2").arg(page).arg(std::max(pageCount(), 1)));
}

void TPreviewForm::FilePreview1ZoomChange() {
  ZoomEdit->setText(QString::number(ZoomFactor, 'f', 1).left(10));
  FilePreview1->update();
}

void TPreviewForm::ZoomEditExit() {
  bool valid = false;
  const double percent = ZoomEdit->text().trimmed().toDouble(&valid);
  if (valid && percent > 0 && percent != ZoomFactor) setZoomFactor(percent);
}

void TPreviewForm::PageEditExit() {
  bool valid = false;
  const int page = PageEdit->text().trimmed().toInt(&valid);
  if (valid && page != currentPage()) showPage(page);
}

void TPreviewForm::SBPrintClick() {
  int from = 0;
  int to = 0;
  bool told = false;
  auto tellNoPrinter = [&] {
    if (!std::exchange(told, true))
      host_.messageBox(kNoPrintersText, kNoPrintersCaption, MsgButtons::Ok, MsgIcon::Warning, MsgAnswer::Ok);
  };
  if (PrintDialogBox->isChecked()) {
    if (QPrinterInfo::availablePrinters().isEmpty()) tellNoPrinter();
    QPrintDialog dialog(&printer_, this);
    dialog.setMinMax(1, pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted) return;
    if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
      from = printer_.fromPage();
      to = printer_.toPage();
    }
  }
  if (printerMissing(printer_)) return tellNoPrinter();
  const std::string error = printReport(stream_, printer_, from, to);
  if (!error.empty())
    host_.messageBox("Printing failed: " + error + ".", "Print Failed", MsgButtons::Ok, MsgIcon::Error, MsgAnswer::Ok);
}

}  // namespace tavimor::printing
