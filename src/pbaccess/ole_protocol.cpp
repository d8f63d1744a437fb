#include "pbaccess/ole_protocol.h"

#include <charconv>

namespace tavimor {
namespace {

void appendLength(std::string& out, uint32_t length) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((length >> shift) & 0xFF));
}

uint32_t lengthAt(std::string_view bytes, size_t at) {
  uint32_t length = 0;
  for (int i = 3; i >= 0; --i) length = (length << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
  return length;
}

template <class Number>
std::optional<Number> decimal(const std::string& text) {
  Number value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string encodeOleFrame(const std::vector<std::string>& fields) {
  std::string payload;
  for (const std::string& field : fields) {
    appendLength(payload, static_cast<uint32_t>(field.size()));
    payload += field;
  }
  std::string frame;
  frame.reserve(kOleFrameHeaderBytes + payload.size());
  appendLength(frame, static_cast<uint32_t>(payload.size()));
  frame += payload;
  return frame;
}

std::optional<uint32_t> oleFrameLength(std::string_view header) {
  if (header.size() != kOleFrameHeaderBytes) return std::nullopt;
  uint32_t length = lengthAt(header, 0);
  if (length > kOleMaxFrameBytes) return std::nullopt;
  return length;
}

std::optional<std::vector<std::string>> decodeOleFields(std::string_view payload) {
  std::vector<std::string> fields;
  size_t at = 0;
  while (at < payload.size()) {
    if (payload.size() - at < 4) return std::nullopt;
    uint32_t length = lengthAt(payload, at);
    at += 4;
    if (length > payload.size() - at) return std::nullopt;
    fields.emplace_back(payload.substr(at, length));
    at += length;
  }
  return fields;
}

std::string encodeOleCall(const OleCall& call) {
  std::vector<std::string> fields{std::to_string(call.number), call.method};
  for (const OleArgument& argument : call.arguments)
    fields.push_back((argument.byReference ? "r" : "v") + argument.text);
  return encodeOleFrame(fields);
}

std::optional<OleCall> decodeOleCall(const std::vector<std::string>& fields) {
  if (fields.size() < 2 || fields[1].empty()) return std::nullopt;
  const std::optional<uint32_t> number = decimal<uint32_t>(fields[0]);
  if (!number) return std::nullopt;
  OleCall call{fields[1], {}, *number};
  for (size_t i = 2; i < fields.size(); ++i) {
    const std::string& field = fields[i];
    if (field.empty() || (field[0] != 'r' && field[0] != 'v')) return std::nullopt;
    call.arguments.push_back({field[0] == 'r', field.substr(1)});
  }
  return call;
}

std::string encodeOleReply(const OleReply& reply) {
  if (!reply.ok) return encodeOleFrame({std::to_string(reply.number), "error", reply.error});
  std::vector<std::string> fields{std::to_string(reply.number), "ok", std::to_string(reply.result)};
  fields.insert(fields.end(), reply.byReference.begin(), reply.byReference.end());
  return encodeOleFrame(fields);
}

std::optional<OleReply> decodeOleReply(const std::vector<std::string>& fields) {
  if (fields.size() < 3) return std::nullopt;
  const std::optional<uint32_t> number = decimal<uint32_t>(fields[0]);
  if (!number) return std::nullopt;
  if (fields.size() == 3 && fields[1] == "error") return OleReply{false, 0, {}, fields[2], *number};
  if (fields[1] != "ok") return std::nullopt;
  const std::optional<int32_t> result = decimal<int32_t>(fields[2]);
  if (!result) return std::nullopt;
  return OleReply{true, *result, {fields.begin() + 3, fields.end()}, {}, *number};
}

}  // namespace tavimor
