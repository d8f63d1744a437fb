// fake-oleserver: a misbehaving automation server for the tests of the automation client.
//   fake-oleserver silent        never says it is ready
//   fake-oleserver crash         ready, then dies on the first call
//   fake-oleserver hang          ready, then never answers a call
//   fake-oleserver garbage       ready, then answers with a malformed frame
//   fake-oleserver echo          ready, then answers every call with result 7 and each
//                                by-reference argument replaced by the call's method name
//   fake-oleserver extra         as echo, but each reply is followed by a second one, with
//                                the same number and "extra" for the texts
//   fake-oleserver huge          as echo, but a call of "of_huge" gets texts of 1 MiB

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "pbaccess/ole_protocol.h"
#include "platform/blocking_io.h"

namespace {

void sleepForever() {
  while (true) std::this_thread::sleep_for(std::chrono::hours(1));
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tavimor;
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "silent") sleepForever();
  writeFully(STDOUT_FILENO, encodeOleFrame({"ready"}));
  std::string header, payload;
  while (readFully(STDIN_FILENO, kOleFrameHeaderBytes, header)) {
    std::optional<uint32_t> length = oleFrameLength(header);
    if (!length || !readFully(STDIN_FILENO, *length, payload)) return 2;
    if (mode == "crash") std::abort();
    if (mode == "hang") sleepForever();
    if (mode == "garbage") {
      writeFully(STDOUT_FILENO, std::string("\x05\x00\x00\x00\xff\xff\xff\xff\x01", 9));
      continue;
    }
    std::optional<std::vector<std::string>> fields = decodeOleFields(payload);
    std::optional<OleCall> call = fields ? decodeOleCall(*fields) : std::nullopt;
    if (!call) return 2;
    const std::string text = mode == "huge" && call->method == "of_huge" ? std::string(1 << 20, 'x') : call->method;
    OleReply reply{true, 7, {}, {}, call->number};
    for (const OleArgument& argument : call->arguments)
      if (argument.byReference) reply.byReference.push_back(text);
    writeFully(STDOUT_FILENO, encodeOleReply(reply));
    if (mode == "extra") {
      for (std::string& byReference : reply.byReference) byReference = "extra";
      writeFully(STDOUT_FILENO, encodeOleReply(reply));
    }
  }
  return 0;
}
