#pragma once
// Turns SIGINT and SIGTERM into a flag that the frame loops poll, so that an
// interrupted game still quits through Scene::Quit (which saves the record).
// The handler only sets the flag; everything else happens on the main thread.

namespace quobble {

class QuitSignal {
 public:
  // Installs the handlers for SIGINT and SIGTERM. Safe to call more than once.
  static void Install();
  // Whether a quit was requested since start-up (or the last Reset).
  static bool Requested();
  // Sets the flag, as a signal would (a window's close button, tests).
  static void Request();
  static void Reset();
};

}  // namespace quobble
