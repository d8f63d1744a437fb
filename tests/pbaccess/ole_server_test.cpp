// The automation client: the framed protocol, the registration it starts a server from, and
// what it makes of servers that fail, die, talk nonsense or never answer.

#include "pbaccess/ole_server.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ole_registration.h"
#include "support/scratch_dir.h"

namespace tavimor {
namespace {

using namespace std::chrono_literals;
using testing::binCommandLine;
using testing::registerOleServer;
using testing::ScratchDir;

std::optional<std::vector<std::string>> payloadFields(const std::string& frame) {
  if (frame.size() < kOleFrameHeaderBytes) return std::nullopt;
  std::optional<uint32_t> length = oleFrameLength(frame.substr(0, kOleFrameHeaderBytes));
  if (!length || *length != frame.size() - kOleFrameHeaderBytes) return std::nullopt;
  return decodeOleFields(std::string_view(frame).substr(kOleFrameHeaderBytes));
}

TEST(OleProtocol, CallsAndRepliesSurviveTheirFramesWithAnyBytes) {
  const std::string binary("a\0\t\n\xff", 5);
  OleCall call{"of_export_object", {{true, binary}, {false, ""}, {false, "window"}}, 4000000000u};
  std::optional<std::vector<std::string>> fields = payloadFields(encodeOleCall(call));
  ASSERT_TRUE(fields);
  std::optional<OleCall> decoded = decodeOleCall(*fields);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->method, "of_export_object");
  EXPECT_EQ(decoded->number, 4000000000u);
  ASSERT_EQ(decoded->arguments.size(), 3u);
  EXPECT_TRUE(decoded->arguments[0].byReference);
  EXPECT_EQ(decoded->arguments[0].text, binary);
  EXPECT_FALSE(decoded->arguments[1].byReference);
  EXPECT_EQ(decoded->arguments[2].text, "window");

  std::optional<OleReply> reply = decodeOleReply(*payloadFields(encodeOleReply({true, -3, {binary}, {}, 12})));
  ASSERT_TRUE(reply);
  EXPECT_TRUE(reply->ok);
  EXPECT_EQ(reply->number, 12u);
  EXPECT_EQ(reply->result, -3);
  EXPECT_EQ(reply->byReference, std::vector<std::string>{binary});
  reply = decodeOleReply(*payloadFields(encodeOleReply({false, 0, {}, "unknown method", 13})));
  ASSERT_TRUE(reply);
  EXPECT_FALSE(reply->ok);
  EXPECT_EQ(reply->number, 13u);
  EXPECT_EQ(reply->error, "unknown method");
}

TEST(OleProtocol, MalformedMessagesAreRefused) {
  // A field longer than its payload, a payload that ends inside a length.
  EXPECT_FALSE(
      decodeOleFields(std::string("\x09\x00\x00\x00"
                                  "abc",
                                  7)));
  EXPECT_FALSE(decodeOleFields(std::string("\x01\x00", 2)));
  // A frame over the limit is refused before anything is read.
  EXPECT_FALSE(oleFrameLength(std::string("\xff\xff\xff\xff", 4)));
  // Calls without a method or with an argument of no known mode; replies of no known form.
  EXPECT_FALSE(decodeOleCall({}));
  EXPECT_FALSE(decodeOleCall({"1", "m", "xtext"}));
  EXPECT_FALSE(decodeOleCall({"1", "m", ""}));
  EXPECT_FALSE(decodeOleCall({"m", "vtext"})) << "no number";
  EXPECT_FALSE(decodeOleCall({"-1", "m"}));
  EXPECT_FALSE(decodeOleReply({"1", "ok"}));
  EXPECT_FALSE(decodeOleReply({"1", "ok", "12x"}));
  EXPECT_FALSE(decodeOleReply({"1", "maybe", "1"}));
  EXPECT_FALSE(decodeOleReply({"ok", "1", "text"})) << "no number";
}

class OleServerTest : public ::testing::Test {
 protected:
  std::optional<OleServerObject> startFake(const std::string& mode, std::chrono::milliseconds timeout = 300ms) {
    return OleServerObject::start({std::string(TAVIMOR_BIN_DIR) + "/fake-oleserver", mode}, timeout);
  }

  ScratchDir dir;
  WinePrefix prefix{dir.path()};
  RegistryStore registry{prefix, dir.file("tmp")};
};

TEST_F(OleServerTest, TheRegisteredCommandLineIsSplitAndItsProgramResolvedInThePrefix) {
  registerOleServer(registry, "Tavimor6", "\"C:\\Program Files\\Tavimor\\server.exe\" /Automation \"two words\"");
  std::optional<std::vector<std::string>> command = registeredServerCommand(registry, prefix, "tavimor6");
  ASSERT_TRUE(command);
  EXPECT_EQ(*command, (std::vector<std::string>{prefix.toLocalPath("C:\\Program Files\\Tavimor\\server.exe"),
                                                "/Automation", "two words"}));
  EXPECT_FALSE(registeredServerCommand(registry, prefix, "Tavimor5"));
}

TEST_F(OleServerTest, NoServerObjectWithoutRegistrationProgramOrReadiness) {
  EXPECT_FALSE(OleServerObject::create(registry, prefix, "Tavimor6"));  // not registered
  registerOleServer(registry, "Tavimor6", "\"/no/such/server\"");
  EXPECT_FALSE(OleServerObject::create(registry, prefix, "Tavimor6"));  // no program
  registerOleServer(registry, "Tavimor5", binCommandLine("fake-oleserver", "silent"));
  const auto before = std::chrono::steady_clock::now();
  EXPECT_FALSE(OleServerObject::create(registry, prefix, "Tavimor5", 300ms));  // never ready
  EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
}

TEST_F(OleServerTest, ACallReturnsTheResultAndTheByReferenceTexts) {
  registerOleServer(registry, "Tavimor6", binCommandLine("fake-oleserver", "echo"));
  std::optional<OleServerObject> server = OleServerObject::create(registry, prefix, "Tavimor6");
  ASSERT_TRUE(server);
  std::vector<OleArgument> arguments{{true, "old"}, {false, "value"}, {true, ""}};
  EXPECT_EQ(server->call("of_something", arguments), 7);
  EXPECT_EQ(arguments[0].text, "of_something");
  EXPECT_EQ(arguments[1].text, "value");
  EXPECT_EQ(arguments[2].text, "of_something");
}

TEST_F(OleServerTest, AnExtraReplyIsDroppedAndEachCallGetsItsOwn) {
  std::optional<OleServerObject> server = startFake("extra");
  ASSERT_TRUE(server);
  for (const char* method : {"of_first", "of_second", "of_third"}) {
    std::vector<OleArgument> arguments{{true, ""}};
    EXPECT_EQ(server->call(method, arguments), 7) << method;
    EXPECT_EQ(arguments[0].text, method);
  }
}

TEST_F(OleServerTest, AReplyLongerThanTheCallCanNeedFailsTheCallOnly) {
  std::optional<OleServerObject> server = startFake("huge", 3000ms);
  ASSERT_TRUE(server);
  std::vector<OleArgument> arguments{{true, "kept"}};
  EXPECT_FALSE(server->call("of_huge", arguments, 1000));
  EXPECT_EQ(arguments[0].text, "kept");
  EXPECT_EQ(server->call("of_next", arguments, 1000), 7) << "the conversation goes on";
  EXPECT_EQ(arguments[0].text, "of_next");
  EXPECT_EQ(server->call("of_huge", arguments), 7) << "within the default limit";
  EXPECT_EQ(arguments[0].text.size(), size_t{1} << 20);
}

struct BrokenServerCase {
  const char* mode;
};

class BrokenServerTest : public OleServerTest, public ::testing::WithParamInterface<BrokenServerCase> {};

TEST_P(BrokenServerTest, TheCallFailsWithinTheTimeLimitAndSoDoesEveryLaterCall) {
  std::optional<OleServerObject> server = startFake(GetParam().mode);
  ASSERT_TRUE(server);
  std::vector<OleArgument> arguments{{true, "kept"}};
  const auto before = std::chrono::steady_clock::now();
  EXPECT_FALSE(server->call("of_getlibrarydirectory", arguments));
  EXPECT_FALSE(server->call("of_getlibrarydirectory", arguments));
  EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
  EXPECT_EQ(arguments[0].text, "kept");
}

INSTANTIATE_TEST_SUITE_P(Modes, BrokenServerTest,
                         ::testing::Values(BrokenServerCase{"crash"}, BrokenServerCase{"hang"},
                                           BrokenServerCase{"garbage"}),
                         [](const auto& info) { return std::string(info.param.mode); });

}  // namespace
}  // namespace tavimor
