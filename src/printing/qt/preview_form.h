#pragma once
// TPreviewForm: the print preview window. It shows a report stream page by page, zooms it
// and prints it, with or without the system's print dialog. The stream and the printer
// belong to the caller.

#include <QDialog>
#include <QPointF>

#include "printing/report_stream.h"

class QCheckBox;
class QGraphicsView;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPrinter;
class QPrintPreviewWidget;
class QToolButton;

namespace tavimor {
class UiHost;
}

namespace tavimor::printing {

class TPreviewForm : public QDialog {
  Q_OBJECT

 public:
  TPreviewForm(UiHost& host, const ReportStream& stream, QPrinter& printer, QWidget* parent = nullptr);

  double zoomFactor() const { return ZoomFactor; }  // percent
  int currentPage() const;
  int pageCount() const;

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QToolButton* addButton(const char* name, const QString& hint);
  void FormActivate();
  void SBPrintClick();
  void applyZoom();
  // Zooms, keeping the point of the pages at the view's top-left corner there, or putting
  // `topLeft` there.
  void setZoomFactor(double percent);
  void setZoomFactor(double percent, QPointF topLeft);
  QPointF topLeftShown() const;
  QPointF pageTopLeft(int page) const;
  void scrollTo(QPointF topLeft);
  void FilePreview1PageChange();
  void FilePreview1ZoomChange();
  void ZoomEditExit();
  void PageEditExit();
  void showPage(int page);
  void paintPages(QPrinter* printer);

  UiHost& host_;
  const ReportStream& stream_;
  QPrinter& printer_;
  double ZoomFactor = 100;
  QHBoxLayout* ToolPanel = nullptr;
  QPrintPreviewWidget* FilePreview1 = nullptr;
  QGraphicsView* PageView = nullptr;  // FilePreview1's
  QCheckBox* PrintDialogBox = nullptr;
  QLineEdit* ZoomEdit = nullptr;
  QLineEdit* PageEdit = nullptr;
  QLabel* PageLabel = nullptr;
};

}  // namespace tavimor::printing
