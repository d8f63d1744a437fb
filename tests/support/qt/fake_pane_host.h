#pragma once
// A PaneHost without a main window, for testing a window part on its own: a plain widget as
// the host window with a pane area of its own, a recording UI host behind the controller, and
// every call the part makes of the host recorded.

#include <QDialog>
#include <QMdiArea>
#include <QPointer>
#include <QPrinter>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "browser/controller.h"
#include "panes/pane_base.h"
#include "support/recording_ui_host.h"
#include "window/pane_host.h"

namespace tavimor::testing {

class FakePaneHost : public PaneHost {
 public:
  FakePaneHost() : controller_(ui) {
    widget.resize(640, 480);
    area = new QMdiArea(&widget);
    area->resize(600, 400);
  }
  // The panes go while the host they refer to is still whole.
  ~FakePaneHost() override { qDeleteAll(widget.findChildren<TwSheet*>()); }

  TController& controller() override { return controller_; }
  UiHost& uiHost() override { return ui; }
  const KindImageList& kindImages() const override { return images; }
  QWidget& hostWidget() override { return widget; }
  void HandleAppException(const std::string& message) override { exceptions.push_back(message); }
  TwSheet* currentPane() const override { return current; }
  void setCurrentPane(TwSheet* pane) override { current = pane; }
  TwSheet* findPane(const std::string& className) const override {
    for (TwSheet* pane : widget.findChildren<TwSheet*>())
      if (!pane->isClosed() && pane->paneClassName() == className) return pane;
    return nullptr;
  }
  bool mdiPanes() const override { return controller_.settings.MdiPanes; }
  QMdiArea* paneArea() const override { return area; }
  int16_t paneAreaWidth() const override { return 600; }
  int16_t paneAreaHeight() const override { return 400; }
  void popupPaneMenu(const QPoint&) override { ++paneMenus; }
  void lendTimer(QObject*, std::function<void()> handler) override { lentTimer = std::move(handler); }
  void returnTimer() override { lentTimer = nullptr; }
  int runDialog(QDialog& dialog) override {
    dialogs.push_back(dialog.objectName().toStdString());
    return QDialog::Rejected;
  }
  QPrinter& printer() override { return printer_; }

  RecordingUiHost ui;
  QWidget widget;
  QMdiArea* area = nullptr;
  KindImageList images;
  QPointer<TwSheet> current;
  std::function<void()> lentTimer;
  std::vector<std::string> exceptions;
  std::vector<std::string> dialogs;
  int paneMenus = 0;

 private:
  TController controller_;
  QPrinter printer_;
};

}  // namespace tavimor::testing
