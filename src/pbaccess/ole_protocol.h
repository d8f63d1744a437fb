#pragma once
// The protocol of late-bound automation calls between the browser and its automation server
// (tools/tavimor-oleserver), carried over the server's standard input and output.
//
// Every message is one frame: a 4-byte little-endian payload length, then the payload. A
// payload is a sequence of fields, each a 4-byte little-endian length and that many bytes.
// A payload longer than kOleMaxFrameBytes, or one whose fields do not fill it exactly, is
// malformed and ends the conversation.
//
// Once ready, the server sends one frame with the single field "ready"; the browser waits
// for it before its first call, as COM waits for a server to register its class.
//
// A call (browser to server), one frame:
//   field 0      the call's number in decimal (1 for the first call, then one more each)
//   field 1      the method name ("of_getlibrarydirectory", "of_export_object")
//   field 2..n   the arguments in order, each a mode byte and the argument's text:
//                'r' passed by reference, 'v' passed by value
// The reply (server to browser), one frame: the number of the call it answers, then either
//   "ok", the integer result in decimal, then the final text of every by-reference
//   argument in argument order; or
//   "error", a text that says what went wrong (an unknown method, wrong arguments).
//
// The server answers calls in the order received and ends when its input ends. The browser
// drops a reply to an earlier call, and treats an "error" reply, a malformed frame, a reply
// longer than the call can need, the end of the server's output, and no reply within its
// time limit alike: the call failed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavimor {

inline constexpr uint32_t kOleMaxFrameBytes = 256u * 1024 * 1024;
inline constexpr size_t kOleFrameHeaderBytes = 4;

struct OleArgument {
  bool byReference = false;
  std::string text;
};

struct OleCall {
  std::string method;
  std::vector<OleArgument> arguments;
  uint32_t number = 0;
};

struct OleReply {
  bool ok = false;
  int32_t result = 0;
  std::vector<std::string> byReference;  // ok: the by-reference arguments' texts, in order
  std::string error;                     // not ok: what went wrong
  uint32_t number = 0;                   // the call it answers
};

// A frame of the given fields, header included.
std::string encodeOleFrame(const std::vector<std::string>& fields);

// The payload length a frame header announces; nothing when it is over kOleMaxFrameBytes.
std::optional<uint32_t> oleFrameLength(std::string_view header);

// The fields of a payload; nothing when it is malformed.
std::optional<std::vector<std::string>> decodeOleFields(std::string_view payload);

std::string encodeOleCall(const OleCall& call);
std::optional<OleCall> decodeOleCall(const std::vector<std::string>& fields);

std::string encodeOleReply(const OleReply& reply);
std::optional<OleReply> decodeOleReply(const std::vector<std::string>& fields);

}  // namespace tavimor
