#pragma once
// The automation object of a registered server: late-bound calls by name on a server that
// runs as our child process. The registration is where Windows keeps it:
// HKEY_CLASSES_ROOT\<server name>\CLSID gives the class id, and
// HKEY_CLASSES_ROOT\CLSID\<class id>\LocalServer32 the server's command line. The calls go
// over the protocol of ole_protocol.h.
//
// A call that gets no reply within the time limit stops the server; from then on, as after
// a server that died or sent something malformed, every call fails at once.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pbaccess/ole_protocol.h"
#include "platform/child_process.h"
#include "platform/registry_store.h"
#include "platform/wine_prefix.h"

namespace tavimor {

inline constexpr std::chrono::milliseconds kOleCallTimeout{10000};

// The environment variable that gives our server the code page of ANSI libraries.
inline constexpr const char* kOleServerCodePageVariable = "TAVIMOR_CODE_PAGE";

// The program and arguments registered for `serverName`, the program as a local path;
// nothing when a key or value is missing.
std::optional<std::vector<std::string>> registeredServerCommand(const RegistryStore& registry, const WinePrefix& prefix,
                                                                const std::string& serverName);

class OleServerObject {
 public:
  // Starts the server registered under `serverName` and waits for it to be ready; nothing
  // when it is not registered, cannot be started or does not become ready in time.
  // `environment` is added to the server's environment.
  static std::optional<OleServerObject> create(const RegistryStore& registry, const WinePrefix& prefix,
                                               const std::string& serverName,
                                               std::chrono::milliseconds timeout = kOleCallTimeout,
                                               const EnvironmentChanges& environment = {});

  // Starts `command` as the server (create's second half).
  static std::optional<OleServerObject> start(const std::vector<std::string>& command,
                                              std::chrono::milliseconds timeout = kOleCallTimeout,
                                              const EnvironmentChanges& environment = {});

  // Calls `method` with `arguments`; on success the by-reference arguments hold their new
  // texts and the integer result is returned. Nothing when the call failed. A reply whose
  // texts together exceed `largestTexts` bytes fails the call (the conversation goes on).
  std::optional<int32_t> call(const std::string& method, std::vector<OleArgument>& arguments,
                              size_t largestTexts = kOleMaxFrameBytes);

 private:
  OleServerObject(ChildProcess process, std::chrono::milliseconds timeout)
      : process_(std::move(process)), timeout_(timeout) {}
  enum class Received { Frame, TooLong, Broken };
  Received receive(std::vector<std::string>& fields, size_t largestPayload,
                   std::chrono::steady_clock::time_point deadline);
  void fail();

  ChildProcess process_;
  std::chrono::milliseconds timeout_;
  uint32_t lastCall_ = 0;  // the number of the last call made
};

}  // namespace tavimor
