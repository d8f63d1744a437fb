// tavimor-oleserver: the automation server "Tavimor5"/"Tavimor6". The browser starts it as
// registered under LocalServer32 and talks to it over standard input and output with the
// protocol of pbaccess/ole_protocol.h. Arguments (such as COM's "/Automation") are ignored.

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "library_methods.h"
#include "pbaccess/ole_protocol.h"
#include "pbaccess/ole_server.h"
#include "platform/blocking_io.h"

int main() {
  using namespace tavimor;
  // Dates go out in the date format the browser reads them in; it passes its own in LC_TIME.
  std::setlocale(LC_TIME, "");
  std::string error;
  // The browser passes the code page of ANSI libraries; 1252 when it is absent.
  const char* codePage = std::getenv(kOleServerCodePageVariable);
  std::unique_ptr<oleserver::LibraryMethods> methods =
      oleserver::LibraryMethods::open("PBORC60.DLL", codePage ? std::atoi(codePage) : 1252, &error);
  if (!methods) {
    std::fprintf(stderr, "tavimor-oleserver: %s\n", error.c_str());
    return 1;
  }
  if (!writeFully(STDOUT_FILENO, encodeOleFrame({"ready"}))) return 1;
  std::string header;
  std::string payload;
  while (readFully(STDIN_FILENO, kOleFrameHeaderBytes, header)) {
    std::optional<uint32_t> length = oleFrameLength(header);
    if (!length || !readFully(STDIN_FILENO, *length, payload)) return 2;
    std::optional<std::vector<std::string>> fields = decodeOleFields(payload);
    std::optional<OleCall> call = fields ? decodeOleCall(*fields) : std::nullopt;
    if (!call) return 2;
    OleReply reply = methods->answer(*call);
    reply.number = call->number;
    if (!writeFully(STDOUT_FILENO, encodeOleReply(reply))) return 1;
  }
  return 0;
}
