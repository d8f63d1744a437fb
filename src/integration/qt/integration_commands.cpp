#include "integration/qt/integration_commands.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <optional>

#include "browser/controller.h"
#include "integration/help_commands.h"
#include "integration/powerbuilder_commands.h"
#include "integration/qt/help_window.h"
#include "integration/wine_helper.h"
#include "window/pane_host.h"
#include "window/qt_memo_text.h"

namespace tavimor {

namespace {
// The help context of Help Contents, which opens the contents page.
constexpr int kHelpContentsContext = 1007;
constexpr const char* kHelpContextProperty = "helpContext";
}  // namespace

IntegrationCommands::IntegrationCommands(PaneHost& window)
    : QObject(&window.hostWidget()),
      window_(window),
      windows_(std::make_unique<WineWindowList>(window.controller().Prefix, wineHelperDirectory())),
      powerBuilderHelp_(std::make_unique<WineHelpEngine>(window.controller().Prefix, wineHelperDirectory())),
      ownHelp_(&window.hostWidget()) {}

IntegrationCommands::~IntegrationCommands() = default;

void IntegrationCommands::watchHelpMenu(QMenu* helpMenu, QAction* helpContents) {
  if (helpContents) helpContents->setProperty(kHelpContextProperty, kHelpContentsContext);
  if (helpMenu) helpMenu->installEventFilter(this);
}

bool IntegrationCommands::eventFilter(QObject* watched, QEvent* event) {
  auto* menu = qobject_cast<QMenu*>(watched);
  if (menu && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
    QAction* active = menu->activeAction();
    if (active && active->property(kHelpContextProperty).toInt() == kHelpContentsContext) {
      menu->close();
      ownHelp_.showContents(kOwnHelpFile);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void IntegrationCommands::JumptoPBObject1Click() {
  window_.guarded([this] { tavimor::JumptoPBObject1Click(window_.controller(), *windows_); });
}

void IntegrationCommands::SwitchtoPowerBuilder1Click() {
  window_.guarded([this] { tavimor::SwitchtoPowerBuilder1Click(window_.controller(), *windows_); });
}

void IntegrationCommands::HelpContents1Click() {
  window_.guarded([this] { tavimor::HelpContents1Click(window_.controller(), ownHelp_); });
  // The step the command posted brings the current pane to the front, which a floating pane
  // would do over the help window; the help window comes up again after it, as a help viewer
  // of its own would stay in front.
  if (TwHelp* help = ownHelp_.window())
    QMetaObject::invokeMethod(
        help, [help] { help->bringUp(); }, Qt::QueuedConnection);
}

// The focused memo, taken before anything can move the focus, when it is a TSecureMemo.
void IntegrationCommands::PowerBuilderHelp1Click() {
  std::optional<QtMemoText> memo = focusedSecureMemoText();
  window_.guarded(
      [&] { tavimor::PowerBuilderHelp1Click(window_.controller(), *powerBuilderHelp_, memo ? &*memo : nullptr); });
}

void IntegrationCommands::PFCHelp1Click() {
  std::optional<QtMemoText> memo = focusedSecureMemoText();
  window_.guarded([&] { tavimor::PFCHelp1Click(window_.controller(), *powerBuilderHelp_, memo ? &*memo : nullptr); });
}

}  // namespace tavimor
