#pragma once
// The socket a Wine server keeps for a prefix, bound for as long as this object lives, so
// that code which asks whether a server runs sees one. `directory` is the server directory's
// parent below the temporary root: ".wine-UID" as upstream Wine names it, or the made-up
// name Debian's Wine writes into the prefix's "wineserver" file.

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace tavimor::testing {

inline std::string upstreamWineServerDirectory() { return ".wine-" + std::to_string(::getuid()); }

class FakeWineServer {
 public:
  FakeWineServer(const std::string& prefixDirectory, const std::string& tempRoot,
                 const std::string& directory = upstreamWineServerDirectory()) {
    struct stat prefixStat {};
    if (::stat(prefixDirectory.c_str(), &prefixStat) != 0) return;
    char server[64];
    std::snprintf(server, sizeof server, "/server-%llx-%llx", static_cast<unsigned long long>(prefixStat.st_dev),
                  static_cast<unsigned long long>(prefixStat.st_ino));
    const std::string socketDir = tempRoot + "/" + directory + server;
    std::error_code error;
    std::filesystem::create_directories(socketDir, error);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = socketDir + "/socket";
    if (socketPath.size() >= sizeof address.sun_path) return;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) bound_ = true;
  }
  ~FakeWineServer() {
    if (fd_ >= 0) ::close(fd_);
  }
  FakeWineServer(const FakeWineServer&) = delete;
  FakeWineServer& operator=(const FakeWineServer&) = delete;

  bool listening() const { return bound_; }

 private:
  int fd_ = -1;
  bool bound_ = false;
};

}  // namespace tavimor::testing
