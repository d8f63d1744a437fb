#include "pbaccess/ole_server.h"

#include <algorithm>
#include <clocale>

#include "platform/command_line.h"

namespace tavimor {

namespace {

// Room in a reply for what is not the by-reference texts: the number, "ok", the result and
// the field lengths.
constexpr size_t kReplyFraming = 256;

}  // namespace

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
  std::vector<std::string> hello;
  if (object.receive(hello, kReplyFraming, std::chrono::steady_clock::now() + timeout) != Received::Frame ||
      hello != std::vector<std::string>{"ready"})
    return std::nullopt;
  return object;
}

OleServerObject::Received OleServerObject::receive(std::vector<std::string>& fields, size_t largestPayload,
                                                   std::chrono::steady_clock::time_point deadline) {
  std::string header;
  if (!process_.read(kOleFrameHeaderBytes, header, deadline)) return Received::Broken;
  const std::optional<uint32_t> length = oleFrameLength(header);
  if (!length) return Received::Broken;
  std::string payload;
  if (*length > largestPayload) {
    // Read past it a piece at a time, never holding it, so the next frame can be read.
    constexpr size_t kPiece = 64 * 1024;
    for (size_t left = *length; left > 0; left -= payload.size())
      if (!process_.read(std::min(left, kPiece), payload, deadline)) return Received::Broken;
    return Received::TooLong;
  }
  if (!process_.read(*length, payload, deadline)) return Received::Broken;
  std::optional<std::vector<std::string>> decoded = decodeOleFields(payload);
  if (!decoded) return Received::Broken;
  fields = std::move(*decoded);
  return Received::Frame;
}

void OleServerObject::fail() { process_.stop(); }

std::optional<int32_t> OleServerObject::call(const std::string& method, std::vector<OleArgument>& arguments,
                                             size_t largestTexts) {
  if (!process_.running()) return std::nullopt;
  const uint32_t number = ++lastCall_;
  if (!process_.write(encodeOleCall({method, arguments, number}))) {
    fail();
    return std::nullopt;
  }
  const auto deadline = std::chrono::steady_clock::now() + timeout_;
  const size_t largestPayload = std::min<size_t>(largestTexts, kOleMaxFrameBytes - kReplyFraming) + kReplyFraming;
  std::optional<OleReply> reply;
  while (!reply) {
    std::vector<std::string> fields;
    switch (receive(fields, largestPayload, deadline)) {
      case Received::Broken:
        // No reply in time, a dead server or a malformed frame: the conversation cannot go on.
        fail();
        return std::nullopt;
      case Received::TooLong:
        // Taken as this call's reply; were it an earlier call's, this call's reply is dropped
        // by its number at the next call.
        return std::nullopt;
      case Received::Frame: break;
    }
    reply = decodeOleReply(fields);
    if (!reply || reply->number > number) {
      fail();
      return std::nullopt;
    }
    if (reply->number < number) reply.reset();  // a late or extra reply to an earlier call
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
