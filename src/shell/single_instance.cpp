#include "shell/single_instance.h"

#include <QLocalSocket>
#include <QThread>
#include <cstdlib>

#include "platform/profile_file.h"

namespace tavimor {

namespace {
constexpr const char* kSingleInstanceText =
    "Your preferences specify only a single instance of Tavimor may be started.";
constexpr const char* kSingleInstanceCaption = "Tavimor Already Running";
constexpr const char* kNotFoundText = "Unable to find Tavimor.";
constexpr const char* kNotFoundCaption = "Tavm6e32";

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The requests, one line each: "activate", or "open " and the file, percent-encoded so that
// no character of a path can end the line.
constexpr char kActivateRequest[] = "activate";
constexpr char kOpenRequest[] = "open ";
// No request is longer; a client that sends more without a line end is cut off.
constexpr qint64 kLongestRequest = qint64{64} * 1024;

bool sendRequest(const QString& serverPath, const QByteArray& request, int timeoutMs) {
  constexpr int kRetryMs = 100;
  for (int waited = 0; waited <= timeoutMs; waited += kRetryMs) {
    if (!absentOrOurs(serverPath.toStdString())) return false;
    QLocalSocket socket;
    socket.connectToServer(serverPath);
    if (socket.waitForConnected(kRetryMs)) {
      socket.write(request + "\n");
      socket.flush();
      while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs)) return false;
      }
      return socket.readLine().trimmed() == "1";
    }
    QThread::msleep(kRetryMs);
  }
  return false;
}
}  // namespace

InstanceSettings readInstanceSettings(const std::string& settingsPath) {
  std::string error;
  ProfileDocument file = ProfileDocument::load(settingsPath, &error);
  if (!error.empty()) return {};
  InstanceSettings settings;
  settings.MultipleInstances = file.readBool("StartUp", "MultipleInstances", false);
  settings.SilentSwitch = file.readBool("StartUp", "SilentSwitch", false);
  return settings;
}

StartMode decideStartMode(bool anotherInstanceRuns, const InstanceSettings& settings) {
  if (!anotherInstanceRuns || settings.MultipleInstances) return StartMode::RunNormally;
  return settings.SilentSwitch ? StartMode::SwitchSilently : StartMode::ReportAndSwitch;
}

void switchToRunningInstance(StartMode mode, UiHost& host, const std::function<bool()>& bringFirstToFront) {
  if (mode == StartMode::RunNormally) return;
  if (mode == StartMode::ReportAndSwitch) {
    host.messageBox(kSingleInstanceText, kSingleInstanceCaption, MsgButtons::Ok, MsgIcon::Information, MsgAnswer::Ok);
  }
  if (!bringFirstToFront()) {
    host.messageBox(kNotFoundText, kNotFoundCaption, MsgButtons::Ok, MsgIcon::None, MsgAnswer::Ok);
  }
}

std::optional<InstancePaths> instancePathsFor(const std::string& exeBaseName, const std::string& settingsPath) {
  const std::optional<std::string> directory =
      instanceDirectory(environment("XDG_RUNTIME_DIR"), environment("XDG_CACHE_HOME"), environment("HOME"));
  if (!directory) return std::nullopt;
  return instancePaths(*directory, exeBaseName, settingsPath);
}

InstanceLock::InstanceLock(const QString& path) : path_(path.toStdString()), lock_(path) {
  // Never stale by age: the first copy holds it for its whole life. A lock whose process
  // has died is still recognised as stale and taken over.
  lock_.setStaleLockTime(0);
}

LockOutcome InstanceLock::acquire() {
  if (!absentOrOurs(path_)) return LockOutcome::Unavailable;
  if (lock_.tryLock(0)) return LockOutcome::Acquired;
  return lock_.error() == QLockFile::LockFailedError ? LockOutcome::HeldByAnother : LockOutcome::Unavailable;
}

ActivationServer::ActivationServer(std::function<bool()> activate, std::function<bool(const QString&)> open,
                                   QObject* parent)
    : QObject(parent), activate_(std::move(activate)), open_(std::move(open)) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &ActivationServer::serve);
}

bool ActivationServer::listen(const QString& path) {
  if (server_.listen(path)) return true;
  // Only the lock holder listens, so a socket file that is in the way is a dead copy's.
  QLocalServer::removeServer(path);
  return server_.listen(path);
}

void ActivationServer::serve() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
      if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kLongestRequest) socket->abort();
        return;
      }
      const QByteArray request = socket->readLine(kLongestRequest).trimmed();
      bool found = false;
      if (request == kActivateRequest) {
        found = activate_ && activate_();
      } else if (request.startsWith(kOpenRequest)) {
        const QString file = QString::fromUtf8(QByteArray::fromPercentEncoding(request.mid(sizeof kOpenRequest - 1)));
        found = open_ ? open_(file) : activate_ && activate_();
      }
      socket->write(found ? "1\n" : "0\n");
      socket->flush();
      socket->disconnectFromServer();
    });
  }
}

bool requestActivation(const QString& serverPath, int timeoutMs) {
  return sendRequest(serverPath, kActivateRequest, timeoutMs);
}

bool requestOpen(const QString& serverPath, const QString& file, int timeoutMs) {
  return sendRequest(serverPath, kOpenRequest + file.toUtf8().toPercentEncoding(), timeoutMs);
}

}  // namespace tavimor
