/*
 * Checks what happens when a log hook removes, adds or logs while a message is being delivered.
 * Hooks and echo are global to Log, so the fixture undoes both after each test, and the order of
 * entries in seen is the evidence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"

namespace quobble {
namespace {

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetEcho(false); }
  void TearDown() override {
    // The hooks capture the fixture and must go before it is destroyed.
    for (int token : tokens) Log::RemoveHook(token);
    Log::SetEcho(true);
  }
  std::vector<int> tokens;
  std::vector<std::string> seen;  // "hook:message" in call order
};

TEST_F(LogTest, AHookThatRemovesItselfLetsTheNextHookSeeTheMessage) {
  // Captured by reference, because the token is known only once AddHook has returned.
  int self = -1;
  self = Log::AddHook([&](LogType, const std::string& m) {
    seen.push_back("first:" + m);
    Log::RemoveHook(self);
  });
  tokens.push_back(
      Log::AddHook([&](LogType, const std::string& m) { seen.push_back("second:" + m); }));
  Log::Info("a");
  Log::Info("b");
  EXPECT_EQ(seen, (std::vector<std::string>{"first:a", "second:a", "second:b"}));
}

TEST_F(LogTest, HooksAddedOrRemovedDuringAMessageTakeEffectFromTheNext) {
  int later = -1;
  int victim = -1;
  tokens.push_back(Log::AddHook([&](LogType, const std::string& m) {
    seen.push_back("first:" + m);
    // Changes the hooks on the first message only; otherwise "b" would add a second later hook.
    if (m != "a") return;
    Log::RemoveHook(victim);  // removed before its turn: misses this message too
    later = Log::AddHook([&](LogType, const std::string& n) { seen.push_back("later:" + n); });
    tokens.push_back(later);
  }));
  victim = Log::AddHook([&](LogType, const std::string& m) { seen.push_back("victim:" + m); });
  tokens.push_back(
      Log::AddHook([&](LogType, const std::string& m) { seen.push_back("last:" + m); }));
  Log::Info("a");
  Log::Info("b");
  EXPECT_EQ(seen, (std::vector<std::string>{"first:a", "last:a", "first:b", "last:b", "later:b"}));
}

TEST_F(LogTest, AHookMayLogAndEveryHookSeesBothMessages) {
  tokens.push_back(Log::AddHook([&](LogType type, const std::string& m) {
    seen.push_back("outer:" + m);
    // The check on the type stops the recursion: "inner" is an Info and logs nothing further.
    if (type == LogType::Warning) Log::Info("inner");
  }));
  tokens.push_back(
      Log::AddHook([&](LogType, const std::string& m) { seen.push_back("other:" + m); }));
  Log::Warning("w");
  // The nested message reaches both hooks before delivery of "w" resumes, so the second hook sees
  // "inner" first.
  EXPECT_EQ(seen, (std::vector<std::string>{"outer:w", "outer:inner", "other:inner", "other:w"}));
}

}  // namespace
}  // namespace quobble
