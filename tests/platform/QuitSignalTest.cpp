/*
 * Raises SIGTERM and SIGINT in the test process, which survives only because Install has replaced
 * their default action.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "platform/QuitSignal.h"

namespace quobble {
namespace {

TEST(QuitSignal, TermAndInterruptBecomeAPolledFlag) {
  QuitSignal::Install();
  for (int signal : {SIGTERM, SIGINT}) {
    QuitSignal::Reset();
    EXPECT_FALSE(QuitSignal::Requested());
    std::raise(signal);
    EXPECT_TRUE(QuitSignal::Requested()) << signal;
  }
  QuitSignal::Reset();
}

}  // namespace
}  // namespace quobble
