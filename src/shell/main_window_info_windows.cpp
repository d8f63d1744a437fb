// The main window's side of the information windows and of Find a Class: the windows as the
// UI host hands them to the core, and the commands that open them.

#include "browser/controller.h"
#include "browser/find_class.h"
#include "browser/info_window_commands.h"
#include "panes/duplicates_window.h"
#include "panes/find_class_dialog.h"
#include "panes/info_window.h"
#include "panes/library_list_window.h"
#include "panes/object_info_window.h"
#include "shell/main_window.h"
#include "window/qt_font.h"

namespace tavimor {

TwInfoWindow* TMainForm::infoWindow(InfoWindow window) const {
  for (TwInfoWindow* found : findChildren<TwInfoWindow*>()) {
    if (!found->isClosed() && found->kind() == window) return found;
  }
  return nullptr;
}

bool TMainForm::objectInfoOpen() { return infoWindow(InfoWindow::ObjectInformation) != nullptr; }

void TMainForm::showObjectInfo(const std::string& name) {
  if (TwOInfo* window = pane<TwOInfo>()) window->ShowObjectInfo(name);
}

bool TMainForm::infoWindowOpen(InfoWindow window) { return infoWindow(window) != nullptr; }

void TMainForm::closeInfoWindow(InfoWindow window) {
  if (TwInfoWindow* open = infoWindow(window)) open->closePane();
}

void TMainForm::openInfoWindow(InfoWindow window) {
  if (infoWindow(window)) return;
  TwInfoWindow* created = nullptr;  // owned by the main window
  switch (window) {
    case InfoWindow::ObjectInformation: created = new TwOInfo(*this); break;
    case InfoWindow::LibraryList: created = new TwLibList(*this); break;
    case InfoWindow::DuplicateObjectsList: created = new TwDups(*this); break;
  }
  if (created) created->showPane();
}

// The keyboard comes back to the main window; raising it as well could put it over a
// floating window where the window manager does not keep those on top.
void TMainForm::bringMainWindowToFront() { activateWindow(); }

void TMainForm::applyDefaultFontToInfoWindows(const FontRecord& defaultFont) {
  const QFont font = toQFont(defaultFont);
  for (TwInfoWindow* window : findChildren<TwInfoWindow*>()) {
    if (!window->isClosed()) window->setFont(font);
  }
}

void TMainForm::FindaClass1Click() {
  TController& controller = *controller_;
  if (!findClassAvailable(controller)) return;
  TwFind dialog(findClassNames(controller.Entries), controller.state.CurrentClassName, controller.DefaultFontObject,
                this);
  if (dialog.exec() != QDialog::Accepted) return;
  guarded([&] { FindClassChosen(controller, dialog.chosenName()); });
}

}  // namespace tavimor
