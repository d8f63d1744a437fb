#pragma once
// The "Layout" tab of the Preferences dialog: the named layouts of the settings file, each
// applied, overwritten or removed at once, and the current arrangement saved under a new
// name. What each action does is decided by the settings store (settings/layouts.h); this
// page gathers the open windows and shows the list and the status line.

#include <QWidget>

#include "settings/layouts.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tavimor {

class PaneHost;

class LayoutPage : public QWidget {
  Q_OBJECT

 public:
  LayoutPage(PaneHost& host, QWidget* parent);

  // LoadLayoutList: every time the tab is entered, and after Save and Remove Layout.
  void LoadLayoutList();

  void lb_layoutsClick();
  void sle_LayoutNameChange();
  void Layout1Click();
  void Save1Click();
  void Update1Click();
  void Remove1Click();

 private:
  std::string selectedName() const;
  void showStatus(const std::string& text);

  PaneHost& host_;
  PaneLayouts layouts_;
  QListWidget* lb_layouts = nullptr;
  QPushButton* layoutButton_ = nullptr;
  QPushButton* updateButton_ = nullptr;
  QPushButton* removeButton_ = nullptr;
  QLineEdit* sle_LayoutName = nullptr;
  QPushButton* saveButton_ = nullptr;
  QLabel* status_ = nullptr;
};

}  // namespace tavimor
