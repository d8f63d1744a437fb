// Child processes started with an argument vector: run to their end, or talked to.

#include "platform/child_process.h"

#include <gtest/gtest.h>

#include <string>

#include "support/scratch_dir.h"

namespace tavimor {
namespace {

using namespace std::chrono_literals;

TEST(RunProgram, GivesTheExitStatusOrNothingWhenTheProgramCannotStart) {
  EXPECT_EQ(runProgram({*findProgram("true")}), 0);
  EXPECT_EQ(runProgram({*findProgram("false")}), 1);
  EXPECT_EQ(runProgram({"/no/such/program"}), std::nullopt);
  EXPECT_EQ(runProgram({}), std::nullopt);
  EXPECT_EQ(findProgram("no-such-program-anywhere"), std::nullopt);
}

TEST(RunProgram, PassesEachArgumentWholeWithoutAShell) {
  testing::ScratchDir dir;
  // A path with blanks, a quote and shell syntax arrives as one argument and runs nothing.
  const std::string target = dir.file("a b; touch pwned \"$HOME\"");
  ASSERT_EQ(runProgram({*findProgram("touch"), target}), 0);
  EXPECT_TRUE(std::filesystem::exists(target));
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(ChildProcess, TalksOverItsStandardInputAndOutputWithEnvironmentChanges) {
  setenv("TAVIMOR_TEST_REMOVED", "x", 1);
  std::optional<ChildProcess> child = ChildProcess::start(
      {*findProgram("sh"), "-c", "read line; echo \"$line:$TAVIMOR_TEST_SET:${TAVIMOR_TEST_REMOVED-none}\""},
      {{"TAVIMOR_TEST_SET", "set"}, {"TAVIMOR_TEST_REMOVED", std::nullopt}});
  unsetenv("TAVIMOR_TEST_REMOVED");
  ASSERT_TRUE(child);
  ASSERT_TRUE(child->write("hello\n"));
  std::string reply;
  ASSERT_TRUE(child->read(15, reply, std::chrono::steady_clock::now() + 5s));
  EXPECT_EQ(reply, "hello:set:none\n");
  // The output has ended: a further read fails at once instead of waiting for the deadline.
  const auto before = std::chrono::steady_clock::now();
  EXPECT_FALSE(child->read(1, reply, before + 5s));
  EXPECT_LT(std::chrono::steady_clock::now() - before, 4s);
}

TEST(ChildProcess, ReadingFromAChildThatSaysNothingEndsAtTheDeadline) {
  std::optional<ChildProcess> child = ChildProcess::start({*findProgram("sleep"), "30"});
  ASSERT_TRUE(child);
  std::string bytes;
  const auto before = std::chrono::steady_clock::now();
  EXPECT_FALSE(child->read(1, bytes, before + 200ms));
  EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
  child->stop();
  EXPECT_FALSE(child->running());
  EXPECT_FALSE(child->write("x"));  // a stopped child cannot be written to, and SIGPIPE is not raised
}

TEST(RunProgramOutput, CollectsTheOutputAndExitStatusWithAnEmptyInput) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  std::optional<ProgramOutput> run =
      runProgramOutput({*findProgram("sh"), "-c", "cat; printf 'one\\ntwo:%s' \"$TAVIMOR_TEST_SET\"; exit 3"},
                       {{"TAVIMOR_TEST_SET", "set"}}, deadline);
  ASSERT_TRUE(run);
  EXPECT_EQ(run->exitStatus, 3);
  EXPECT_EQ(run->output, "one\ntwo:set");
  EXPECT_EQ(runProgramOutput({"/no/such/program"}, {}, deadline), std::nullopt);
}

TEST(RunProgramOutput, EndsWhenTheProgramExitsThoughAProgramItStartedHoldsTheOutputOpen) {
  const auto before = std::chrono::steady_clock::now();
  std::optional<ProgramOutput> run =
      runProgramOutput({*findProgram("sh"), "-c", "sleep 3 & echo started"}, {}, before + 10s);
  ASSERT_TRUE(run);
  EXPECT_EQ(run->output, "started\n");
  EXPECT_LT(std::chrono::steady_clock::now() - before, 2500ms);
}

TEST(RunProgramOutput, KillsAProgramStillRunningAtTheDeadlineAndGivesNothing) {
  const auto before = std::chrono::steady_clock::now();
  EXPECT_EQ(runProgramOutput({*findProgram("sh"), "-c", "echo partial; exec sleep 30"}, {}, before + 300ms),
            std::nullopt);
  EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
}

}  // namespace
}  // namespace tavimor
