// The process start: where the settings live, the single-instance decision, the splash and
// the main window. A target, workspace, project or solution on the command line (tavimor
// FILE.pbw, tavimor FILE.pbsln) is opened by this copy, or handed to the copy that runs
// already.
//
// `--screenshot FILE` (anywhere on the command line) saves a picture of the main window a
// few seconds after the start and ends the program; scripts/screenshot uses it.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "browser/app_state.h"
#include "browser/library_list_opening.h"
#include "browser/start_steps.h"
#include "browser/step_dispatcher.h"
#include "browser/target_selection.h"
#include "platform/wine_prefix.h"
#include "settings/first_run_settings.h"
#include "settings/settings_location.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/single_instance.h"
#include "shell/splash.h"
#include "window/kind_icons.h"

namespace {

using namespace tavimor;

// The last net for an exception that a handler did not catch at its own boundary: the
// message is shown and the program ends.
class TavimorApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
      report(e.what());
    } catch (...) {
      report("Unknown exception.");
    }
    return false;
  }

 private:
  void report(const std::string& message) {
    if (reported_) return;
    reported_ = true;
    MessageBoxHost host;
    showMessage(host, message, "Tavimor");
    QCoreApplication::exit(1);
  }
  bool reported_ = false;
};

struct CommandLine {
  std::vector<std::string> arguments;  // without the executable and our own options
  QString screenshotFile;
};

CommandLine parseCommandLine() {
  CommandLine line;
  const QStringList args = QCoreApplication::arguments();
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--screenshot") && i + 1 < args.size()) {
      line.screenshotFile = args[++i];
    } else {
      line.arguments.push_back(args[i].toStdString());
    }
  }
  return line;
}

// The first copy brings its main window forward when a second copy asks, and opens the
// file the second copy was given. A request that arrives while the window is still being
// created is kept until it is shown.
class Activation {
 public:
  bool operator()() {
    if (!window_) {
      pending_ = true;
      return true;
    }
    bringForward();
    return true;
  }
  bool open(const QString& file) {
    pendingFile_ = file;
    if (window_) openPendingFile();
    return (*this)();
  }
  void setWindow(TMainForm* window) {
    window_ = window;
    if (!pendingFile_.isEmpty()) openPendingFile();
    if (pending_) bringForward();
  }

 private:
  void openPendingFile() {
    const std::string file = pendingFile_.toStdString();
    pendingFile_.clear();
    window_->guarded([this, &file] { window_->dispatcher().openTargetCommand(file); });
  }
  void bringForward() {
    pending_ = false;
    if (window_->isMinimized()) {
      window_->showNormal();
      return;
    }
    window_->raise();
    window_->activateWindow();
  }
  QPointer<TMainForm> window_;
  bool pending_ = false;
  QString pendingFile_;
};

}  // namespace

int main(int argc, char** argv) {
  TavimorApplication app(argc, argv);
  const CommandLine commandLine = parseCommandLine();

  AppState start;
  decideSettingsLocation(start, QCoreApplication::applicationFilePath().toStdString(), commandLine.arguments,
                         WinePrefix::fromEnvironment().windowsDirectory());
  decideFirstRun(start);
  start.PendingTargetFile = targetFileArgument(commandLine.arguments);
  if (start.PendingTargetFile.empty()) start.PendingTargetFile = libraryListArgument(commandLine.arguments);

  // Single instance, before any window exists; without a place of the user's own, no lock
  // and no hand-over.
  const std::optional<InstancePaths> place = instancePathsFor(start.ExeBaseName, start.SettingsPath);
  std::optional<InstanceLock> lock;
  if (place) lock.emplace(QString::fromStdString(place->lock));
  const LockOutcome outcome = lock ? lock->acquire() : LockOutcome::Unavailable;
  const StartMode mode = decideStartMode(
      outcome == LockOutcome::HeldByAnother,
      outcome == LockOutcome::HeldByAnother ? readInstanceSettings(start.SettingsPath) : InstanceSettings{});
  const QString serverPath = place ? QString::fromStdString(place->socket) : QString();
  if (mode != StartMode::RunNormally) {
    MessageBoxHost host;
    const QString file = QString::fromStdString(start.PendingTargetFile);
    switchToRunningInstance(mode, host, [&serverPath, &file] {
      return file.isEmpty() ? requestActivation(serverPath) : requestOpen(serverPath, file);
    });
    return 0;
  }

  Activation activation;
  ActivationServer server([&activation] { return activation(); },
                          [&activation](const QString& file) { return activation.open(file); });
  if (outcome == LockOutcome::Acquired) server.listen(serverPath);

  QApplication::setWindowIcon(programIcon());
  QPointer<TwSplash> splash = new TwSplash(nullptr, false);  // frees itself when it closes
  splash->show();
  splash->repaint();
  QCoreApplication::processEvents();

  TMainForm window(start);
  // The real library access, application selection, load and class selection; tests build
  // the main window without them.
  connectStartSteps(window.dispatcher());
  QObject::connect(&window, &TMainForm::mainWindowClosed, &app, &QCoreApplication::quit);
  window.show();
  if (splash) splash->raise();  // stays in front of the main window while it lasts
  activation.setWindow(&window);

  if (!commandLine.screenshotFile.isEmpty()) {
    QTimer::singleShot(5000, &window, [&window, file = commandLine.screenshotFile] {
      window.grab().save(file);
      QCoreApplication::exit(0);
    });
  }

  const int result = app.exec();
  if (splash) splash->deleteLater();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return result;
}
