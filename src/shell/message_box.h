#pragma once
// Message boxes of the UI host as QMessageBoxes: exact text and caption, the buttons, the
// icon and the default button asked for.

#include <QString>
#include <memory>
#include <string>

#include "platform/ui_host.h"

class QMessageBox;
class QWidget;

namespace tavimor {

// The box, ready to show (tests inspect it without showing it).
std::unique_ptr<QMessageBox> buildMessageBox(QWidget* parent, const std::string& text, const std::string& caption,
                                             MsgButtons buttons, MsgIcon icon, MsgAnswer defaultButton);

// Shows the box modally; the answer is the button pressed (Escape or closing the box gives
// Cancel, No or Ok, whichever the box has).
MsgAnswer runMessageBox(QWidget* parent, const std::string& text, const std::string& caption, MsgButtons buttons,
                        MsgIcon icon, MsgAnswer defaultButton);

// A host for the time before the main window exists: message boxes without an owner.
class MessageBoxHost : public UiHost {
 public:
  MsgAnswer messageBox(const std::string& text, const std::string& caption, MsgButtons buttons, MsgIcon icon,
                       MsgAnswer defaultButton) override {
    return runMessageBox(nullptr, text, caption, buttons, icon, defaultButton);
  }
  void beep() override;
};

inline QString toQString(const std::string& text) { return QString::fromStdString(text); }
inline std::string fromQString(const QString& text) { return text.toStdString(); }

}  // namespace tavimor
