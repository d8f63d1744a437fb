#include "shell/single_instance.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <filesystem>
#include <thread>

#include "platform/profile_file.h"
#include "support/long_names_fixture.h"
#include "support/qt/gui_app.h"
#include "support/recording_ui_host.h"
#include "support/scratch_dir.h"

namespace tavimor {
namespace {

using testing::processEventsUntil;

TEST(StartModeDecision, FollowsTheSettingsOnlyWhenAnotherCopyRuns) {
  struct Case {
    bool another, multiple, silent;
    StartMode mode;
  };
  for (const Case& c :
       {Case{false, false, false, StartMode::RunNormally}, Case{false, false, true, StartMode::RunNormally},
        Case{true, false, false, StartMode::ReportAndSwitch}, Case{true, false, true, StartMode::SwitchSilently},
        Case{true, true, false, StartMode::RunNormally}, Case{true, true, true, StartMode::RunNormally}}) {
    EXPECT_EQ(decideStartMode(c.another, InstanceSettings{c.multiple, c.silent}), c.mode)
        << c.another << c.multiple << c.silent;
  }
}

TEST(InstanceSettingsFile, ReadsBooleansAsIntegersAndFallsBackToFalse) {
  tavimor::testing::ScratchDir dir;
  const std::string hex = dir.write("hex.ini", "[startup]\r\nmultipleinstances=0x0\r\nSilentSwitch=0x10\r\n");
  InstanceSettings s = readInstanceSettings(hex);
  EXPECT_FALSE(s.MultipleInstances);
  EXPECT_TRUE(s.SilentSwitch);

  const std::string junk = dir.write("junk.ini", "[StartUp]\nMultipleInstances=yes\nSilentSwitch=1\n");
  s = readInstanceSettings(junk);
  EXPECT_FALSE(s.MultipleInstances) << "not an integer: the default";
  EXPECT_TRUE(s.SilentSwitch);

  s = readInstanceSettings(dir.file("missing.ini"));
  EXPECT_FALSE(s.MultipleInstances);
  EXPECT_FALSE(s.SilentSwitch);
  s = readInstanceSettings(dir.path());  // a directory cannot be read as a file
  EXPECT_FALSE(s.MultipleInstances);
  EXPECT_FALSE(s.SilentSwitch);
}

TEST(SwitchToRunningInstance, ShowsTheMessagesOfEachMode) {
  struct Case {
    StartMode mode;
    bool found;
    std::vector<std::string> lines;
    int requests;
  };
  const std::string single =
      "Tavimor Already Running: Your preferences specify only a single instance of Tavimor may be started.";
  const std::string notFound = "Tavm6e32: Unable to find Tavimor.";
  for (const Case& c :
       {Case{StartMode::ReportAndSwitch, true, {single}, 1},
        Case{StartMode::ReportAndSwitch, false, {single, notFound}, 1}, Case{StartMode::SwitchSilently, true, {}, 1},
        Case{StartMode::SwitchSilently, false, {notFound}, 1}, Case{StartMode::RunNormally, false, {}, 0}}) {
    tavimor::testing::RecordingUiHost host;
    int requests = 0;
    switchToRunningInstance(c.mode, host, [&] {
      ++requests;
      return c.found;
    });
    EXPECT_EQ(host.messageLines(), c.lines);
    EXPECT_EQ(requests, c.requests);
    for (const auto& m : host.messages) EXPECT_EQ(m.buttons, MsgButtons::Ok);
  }
}

TEST(InstanceLock, TheSecondHolderFindsTheFirstAndALockIsFreedWithItsHolder) {
  QTemporaryDir dir;
  const QString path = dir.filePath("tavimor.exe.lock");
  {
    InstanceLock first(path);
    EXPECT_EQ(first.acquire(), LockOutcome::Acquired);
    InstanceLock second(path);
    EXPECT_EQ(second.acquire(), LockOutcome::HeldByAnother);
  }
  InstanceLock again(path);
  EXPECT_EQ(again.acquire(), LockOutcome::Acquired);

  InstanceLock nowhere(dir.filePath("no/such/dir/tavimor.exe.lock"));
  EXPECT_EQ(nowhere.acquire(), LockOutcome::Unavailable) << "no lock possible: the program runs normally";
}

TEST(InstanceLock, ALockFileOfAnotherUserIsNeverTaken) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
  QTemporaryDir dir;
  const QString path = dir.filePath("tavimor.exe.lock");
  {
    QFile left(path);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
  }
  ASSERT_EQ(::chown(path.toLocal8Bit().constData(), 65534, 65534), 0);
  InstanceLock lock(path);
  EXPECT_EQ(lock.acquire(), LockOutcome::Unavailable);
}

// The second copy's request runs in its own thread, as it would in its own process, while
// this thread serves it.
bool answerInThread(const std::function<bool()>& request, int timeoutMs) {
  std::atomic<bool> done{false};
  bool answer = false;
  std::thread client([&] {
    answer = request();
    done = true;
  });
  processEventsUntil([&] { return done.load(); }, timeoutMs + 3000);
  client.join();
  return answer;
}

TEST(ActivationServer, AnswersTheRequestOfASecondCopy) {
  testing::guiApplication();
  QTemporaryDir dir;
  const QString path = dir.filePath("tavimor.exe.socket");
  int activations = 0;
  bool found = true;
  ActivationServer server([&] {
    ++activations;
    return found;
  });
  ASSERT_TRUE(server.listen(path));

  EXPECT_TRUE(answerInThread([&] { return requestActivation(path, 2000); }, 2000));
  EXPECT_EQ(activations, 1);

  found = false;  // e.g. the main window is gone
  EXPECT_FALSE(answerInThread([&] { return requestActivation(path, 2000); }, 2000));
  EXPECT_EQ(activations, 2);
}

TEST(ActivationServer, ASecondCopyHandsOverItsFileWhateverItsCharacters) {
  testing::guiApplication();
  QTemporaryDir dir;
  const QString path = dir.filePath("tavimor.exe.socket");
  int activations = 0;
  QStringList files;
  ActivationServer server([&] { return ++activations > 0; },
                          [&](const QString& file) {
                            files.push_back(file);
                            return true;
                          });
  ASSERT_TRUE(server.listen(path));
  const QString file = QString::fromUtf8("/home/\u03b1 b/%41\nnext line;.pbw");
  EXPECT_TRUE(answerInThread([&] { return requestOpen(path, file, 2000); }, 2000));
  EXPECT_EQ(files, QStringList{file});
  EXPECT_EQ(activations, 0);
}

TEST(ActivationServer, ARequestWithoutALineEndIsCutOffOnceTooLong) {
  testing::guiApplication();
  QTemporaryDir dir;
  const QString path = dir.filePath("tavimor.exe.socket");
  int requests = 0;
  ActivationServer server([&] { return ++requests > 0; }, [&](const QString&) { return ++requests > 0; });
  ASSERT_TRUE(server.listen(path));
  std::atomic<bool> done{false};
  std::thread client([&] {
    QLocalSocket socket;
    socket.connectToServer(path);
    if (socket.waitForConnected(2000)) {
      socket.write(QByteArray(200 * 1024, 'x'));
      socket.flush();
      socket.waitForBytesWritten(2000);
      socket.waitForDisconnected(3000);
    }
    done = true;
  });
  processEventsUntil([&] { return done.load(); }, 8000);
  client.join();
  EXPECT_EQ(requests, 0);
}

TEST(ActivationServer, ASecondCopyWaitsForAFirstCopyThatIsStillStarting) {
  testing::guiApplication();
  QTemporaryDir dir;
  const QString path = dir.filePath("tavimor.exe.socket");
  std::atomic<bool> done{false};
  bool answer = false;
  std::thread client([&] {
    answer = requestActivation(path, 3000);
    done = true;
  });
  // The first copy starts listening a little after the second copy asked.
  QThread::msleep(300);
  ActivationServer server([] { return true; });
  ASSERT_TRUE(server.listen(path));
  processEventsUntil([&] { return done.load(); }, 6000);
  client.join();
  EXPECT_TRUE(answer);
}

TEST(ActivationServer, NoFirstCopyMeansNoAnswer) {
  QTemporaryDir dir;
  EXPECT_FALSE(requestActivation(dir.filePath("nobody.socket"), 200));
}

TEST(ActivationServer, ReplacesASocketFileLeftByADeadCopy) {
  testing::guiApplication();
  QTemporaryDir dir;
  const QString path = dir.filePath("tavimor.exe.socket");
  {
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  }
  ActivationServer server([] { return true; });
  EXPECT_TRUE(server.listen(path));
}

// The program itself: starts on the offscreen platform, shows its main window and ends
// cleanly; a second copy started at once, with SilentSwitch, finds the first and ends
// without a message (a message box would keep it running until the test gives up).
TEST(TavimorProcess, StartsEndsCleanlyAndASecondCopyFindsTheFirstWhileItStarts) {
  QTemporaryDir config, runtime;
  QDir(config.path()).mkpath("tavimor");
  {
    QFile ini(config.filePath("tavimor/tavimor.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[StartUp]\r\nSilentSwitch=1\r\nConfirmExit=0\r\n");
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_CONFIG_HOME", config.path());
  env.insert("XDG_RUNTIME_DIR", runtime.path());
  const QString program = QStringLiteral(TAVIMOR_BIN_DIR "/tavimor");
  const QString shot = config.filePath("shot.png");

  QProcess first, second;
  first.setProcessEnvironment(env);
  second.setProcessEnvironment(env);
  first.start(program, {"--screenshot", shot});
  ASSERT_TRUE(first.waitForStarted());
  QThread::msleep(50);
  second.start(program, {});
  ASSERT_TRUE(second.waitForFinished(15000)) << "the second copy did not end";
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  ASSERT_TRUE(first.waitForFinished(20000));
  EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(first.exitCode(), 0);
  EXPECT_TRUE(QFile::exists(shot));
}

// A target on the command line: the first copy opens its own, and a second copy (with
// SilentSwitch) hands its target over to the first, which opens it; each application
// opened is the last one in the settings file.
TEST(TavimorProcess, ASecondCopyHandsItsTargetToTheFirst) {
  QTemporaryDir config, runtime, prefix, copy;
  QDir(config.path()).mkpath("tavimor");
  const QString settings = config.filePath("tavimor/tavimor.ini");
  {
    QFile ini(settings);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[StartUp]\r\nSilentSwitch=1\r\nConfirmExit=0\r\n");
  }
  const std::string fixture = tavimor::testing::longnames::kDirectory;
  std::filesystem::copy(fixture, copy.path().toStdString(), std::filesystem::copy_options::recursive);
  const QString handed = copy.filePath("longnames.pbt");

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_CONFIG_HOME", config.path());
  env.insert("XDG_RUNTIME_DIR", runtime.path());
  env.insert("WINEPREFIX", prefix.path());
  const QString program = QStringLiteral(TAVIMOR_BIN_DIR "/tavimor");
  auto lastTarget = [&] {
    return QString::fromStdString(readProfileString(settings.toStdString(), "StartUp", "LastTarget", ""));
  };

  QProcess first, second;
  first.setProcessEnvironment(env);
  second.setProcessEnvironment(env);
  first.start(program, {QString::fromStdString(tavimor::testing::longnames::kTarget)});
  ASSERT_TRUE(first.waitForStarted());
  EXPECT_TRUE(processEventsUntil(
      [&] { return lastTarget() == QString::fromStdString(tavimor::testing::longnames::kTarget); }, 20000))
      << lastTarget().toStdString();

  second.start(program, {handed});
  ASSERT_TRUE(second.waitForFinished(15000)) << "the second copy did not end";
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(processEventsUntil([&] { return lastTarget() == handed; }, 20000)) << lastTarget().toStdString();
  EXPECT_EQ(first.state(), QProcess::Running);
  first.kill();
  first.waitForFinished(5000);
}

// The environment of a copy of the program: offscreen, its own settings, a private runtime
// directory.
QProcessEnvironment copyEnvironment(const QString& configHome, const QString& runtime) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_CONFIG_HOME", configHome);
  env.insert("XDG_RUNTIME_DIR", runtime);
  return env;
}

void writeSettings(const QString& configHome, const QByteArray& text) {
  QDir(configHome).mkpath("tavimor");
  QFile ini(configHome + "/tavimor/tavimor.ini");
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write(text);
}

// Each settings location is a browser of its own: a copy started with other settings (as the
// run command starts the demo) runs beside the user's browser instead of handing over.
TEST(TavimorProcess, ACopyWithOtherSettingsRunsBesideTheFirst) {
  QTemporaryDir users, demo, runtime;
  for (const QTemporaryDir* config : {&users, &demo})
    writeSettings(config->path(), "[StartUp]\r\nSilentSwitch=1\r\nConfirmExit=0\r\n");
  const QString program = QStringLiteral(TAVIMOR_BIN_DIR "/tavimor");
  QProcess first, second;
  first.setProcessEnvironment(copyEnvironment(users.path(), runtime.path()));
  second.setProcessEnvironment(copyEnvironment(demo.path(), runtime.path()));
  first.start(program, {"--screenshot", users.filePath("shot.png")});
  ASSERT_TRUE(first.waitForStarted());
  QThread::msleep(300);
  second.start(program, {"--screenshot", demo.filePath("shot.png")});
  ASSERT_TRUE(second.waitForFinished(20000));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(QFile::exists(demo.filePath("shot.png"))) << "the second copy handed over instead of running";
  ASSERT_TRUE(first.waitForFinished(20000));
  EXPECT_TRUE(QFile::exists(users.filePath("shot.png")));
}

// Without XDG_RUNTIME_DIR, and with the shared temporary directory's fallback runtime
// directory taken by another user, a lock and socket that other user put in the shared
// temporary directory get nothing: the copy runs on its own and hands over no file.
TEST(TavimorProcess, AnotherUsersLockAndSocketInTheSharedTemporaryDirectoryGetNothing) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  testing::guiApplication();
  QTemporaryDir shared, config, cache, prefix, copy;
  ASSERT_EQ(::chmod(shared.path().toLocal8Bit().constData(), 01777), 0);
  const QString otherRuntime = shared.filePath("runtime-root");
  ASSERT_TRUE(QDir().mkdir(otherRuntime));
  constexpr uid_t kOtherUser = 65534;  // nobody
  ASSERT_EQ(::chown(otherRuntime.toLocal8Bit().constData(), kOtherUser, kOtherUser), 0);

  // The other user's copy, as the program used to look for it: lock held, socket listening.
  QLockFile theirLock(shared.filePath("tavimor.exe.lock"));
  ASSERT_TRUE(theirLock.tryLock(0));
  QStringList received;
  ActivationServer theirServer([] { return true; },
                               [&](const QString& file) {
                                 received.push_back(file);
                                 return true;
                               });
  ASSERT_TRUE(theirServer.listen(shared.filePath("tavimor.exe.socket")));
  for (const char* name : {"tavimor.exe.lock", "tavimor.exe.socket"})
    ASSERT_EQ(::chown(shared.filePath(name).toLocal8Bit().constData(), kOtherUser, kOtherUser), 0);

  writeSettings(config.path(), "[StartUp]\r\nSilentSwitch=1\r\nConfirmExit=0\r\n");
  std::filesystem::copy(tavimor::testing::longnames::kDirectory, copy.path().toStdString(),
                        std::filesystem::copy_options::recursive);
  QProcessEnvironment env = copyEnvironment(config.path(), QString());
  env.remove("XDG_RUNTIME_DIR");
  env.insert("TMPDIR", shared.path());
  env.insert("XDG_CACHE_HOME", cache.path());
  env.insert("WINEPREFIX", prefix.path());
  QProcess victim;
  victim.setProcessEnvironment(env);
  victim.start(QStringLiteral(TAVIMOR_BIN_DIR "/tavimor"),
               {"--screenshot", config.filePath("shot.png"), copy.filePath("longnames.pbt")});
  ASSERT_TRUE(victim.waitForStarted());
  processEventsUntil([&] { return victim.state() == QProcess::NotRunning; }, 20000);
  EXPECT_EQ(victim.exitCode(), 0);
  EXPECT_TRUE(received.isEmpty()) << received.join(", ").toStdString();
  EXPECT_TRUE(QFile::exists(config.filePath("shot.png"))) << "the copy did not run on its own";
}

}  // namespace
}  // namespace tavimor
