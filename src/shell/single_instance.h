#pragma once
// The single-instance rule. A lock file of the user's, named after the executable and the
// settings location, decides whether another copy runs; a local socket beside it carries a
// second copy's request that the first come to the front, and open the target or workspace
// the second copy was given. The settings file decides what a second copy does.

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/instance_place.h"
#include "platform/ui_host.h"

namespace tavimor {

enum class StartMode { RunNormally, SwitchSilently, ReportAndSwitch };

struct InstanceSettings {
  bool MultipleInstances = false;
  bool SilentSwitch = false;
};

// MultipleInstances and SilentSwitch of section "StartUp"; a file that cannot be read gives
// both false.
InstanceSettings readInstanceSettings(const std::string& settingsPath);

// The start mode: normal when no other copy runs (or the lock cannot be taken at all), or
// when the settings allow several copies; else a silent switch or one with a message.
StartMode decideStartMode(bool anotherInstanceRuns, const InstanceSettings& settings);

// What a second copy does before it ends: for ReportAndSwitch first the single-instance
// message, then the request to the first copy; when no copy answers, "Unable to find Tavimor.".
void switchToRunningInstance(StartMode mode, UiHost& host, const std::function<bool()>& bringFirstToFront);

// The lock file and activation socket of this executable and settings file, in a directory
// that is the user's alone (instance_place.h, from $XDG_RUNTIME_DIR, $XDG_CACHE_HOME and
// $HOME); nullopt when there is no such place, and then every copy runs on its own.
std::optional<InstancePaths> instancePathsFor(const std::string& exeBaseName, const std::string& settingsPath);

enum class LockOutcome { Acquired, HeldByAnother, Unavailable };

// The lock a first copy holds until it ends. A lock left by a copy that died is taken over;
// a lock file of another user is never used (Unavailable).
class InstanceLock {
 public:
  explicit InstanceLock(const QString& path);
  LockOutcome acquire();

 private:
  std::string path_;
  QLockFile lock_;
};

// The first copy's end of the activation socket: each request runs `activate`, or with a
// file `open`, whose result is the answer ("1" found and brought forward, "0" not found).
class ActivationServer : public QObject {
  Q_OBJECT

 public:
  explicit ActivationServer(std::function<bool()> activate, std::function<bool(const QString& file)> open = {},
                            QObject* parent = nullptr);
  // Listens at `path`, replacing a socket file a dead copy left behind.
  bool listen(const QString& path);
  QString serverPath() const { return server_.fullServerName(); }

 private:
  void serve();
  std::function<bool()> activate_;
  std::function<bool(const QString&)> open_;
  QLocalServer server_;
};

// The second copy's request; true when the first copy answered that it came forward. The
// connection is retried for up to timeoutMs, since the first copy may hold the lock before
// it listens; a socket of another user is never connected to.
bool requestActivation(const QString& serverPath, int timeoutMs = 5000);
// The same request, with the target or workspace the first copy is to open.
bool requestOpen(const QString& serverPath, const QString& file, int timeoutMs = 5000);

}  // namespace tavimor
