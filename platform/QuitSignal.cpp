#include "platform/QuitSignal.h"

#include <csignal>

namespace quobble {
namespace {

// Written by the signal handler, so it must be a lock-free sig_atomic_t.
volatile std::sig_atomic_t quitRequested = 0;

extern "C" void OnQuitSignal(int /*signal*/) { quitRequested = 1; }

}  // namespace

void QuitSignal::Install() {
  std::signal(SIGINT, OnQuitSignal);
  std::signal(SIGTERM, OnQuitSignal);
}

bool QuitSignal::Requested() { return quitRequested != 0; }

void QuitSignal::Request() { quitRequested = 1; }

void QuitSignal::Reset() { quitRequested = 0; }

}  // namespace quobble
