#include "pbaccess/ole_server.h"

#include <clocale>

#include "platform/command_line.h"

namespace tavimor {

std::optional<std::vector<std::string>> registeredServerCommand(const RegistryStore& registry, const WinePrefix& prefix,
                                                                const std::string& serverName) {
  std::optional<std::string> classId = registry.readString(RegistryRoot::ClassesRoot, serverName + "\\CLSID", "");
  if (!classId || classId->empty()) return std::nullopt;
  std::optional<std::string> commandLine =
      registry.readString(RegistryRoot::ClassesRoot, "CLSID\\" + *classId + "\\LocalServer32", "");
  if (!commandLine) return std::nullopt;
  std::vector<std::string> command = splitCommandLine(*commandLine);
  if (command.empty()) return std::nullopt;
  command[0] = prefix.toLocalPath(command[0]);
  return command;
}

std::optional<OleServerObject> OleServerObject::create(const RegistryStore& registry, const WinePrefix& prefix,
                                                       const std::string& serverName, std::chrono::milliseconds timeout,
                                                       const EnvironmentChanges& environment) {
  std::optional<std::vector<std::string>> command = registeredServerCommand(registry, prefix, serverName);
  if (!command) return std::nullopt;
  return start(*command, timeout, environment);
}

std::optional<OleServerObject> OleServerObject::start(const std::vector<std::string>& command,
                                                      std::chrono::milliseconds timeout,
                                                      const EnvironmentChanges& environment) {
  // The server writes dates in the date format this process reads them in.
  const char* timeLocale = std::setlocale(LC_TIME, nullptr);
  EnvironmentChanges changes{{"LC_ALL", std::nullopt}, {"LC_TIME", std::string(timeLocale ? timeLocale : "C")}};
  changes.insert(changes.end(), environment.begin(), environment.end());
  std::optional<ChildProcess> process = ChildProcess::start(command, changes);
  if (!process) return std::nullopt;
  OleServerObject object(std::move(*process), timeout);
  std::optional<std::vector<std::string>> hello = object.receive();
  if (!hello || *hello != std::vector<std::string>{"ready"}) return std::nullopt;
  return object;
}

std::optional<std::vector<std::string>> OleServerObject::receive() {
  const auto deadline = std::chrono::steady_clock::now() + timeout_;
  std::string header;
  if (!process_.read(kOleFrameHeaderBytes, header, deadline)) return std::nullopt;
  std::optional<uint32_t> length = oleFrameLength(header);
  std::string payload;
  if (!length || !process_.read(*length, payload, deadline)) return std::nullopt;
  return decodeOleFields(payload);
}

void OleServerObject::fail() { process_.stop(); }

std::optional<int32_t> OleServerObject::call(const std::string& method, std::vector<OleArgument>& arguments) {
  if (!process_.running()) return std::nullopt;
  if (!process_.write(encodeOleCall({method, arguments}))) {
    fail();
    return std::nullopt;
  }
  std::optional<std::vector<std::string>> fields = receive();
  std::optional<OleReply> reply = fields ? decodeOleReply(*fields) : std::nullopt;
  if (!reply) {
    // No reply in time, a dead server or a malformed frame: the conversation cannot go on.
    fail();
    return std::nullopt;
  }
  size_t byReferenceCount = 0;
  for (const OleArgument& argument : arguments) byReferenceCount += argument.byReference ? 1 : 0;
  if (!reply->ok || reply->byReference.size() != byReferenceCount) return std::nullopt;
  size_t next = 0;
  for (OleArgument& argument : arguments)
    if (argument.byReference) argument.text = std::move(reply->byReference[next++]);
  return reply->result;
}

}  // namespace tavimor
