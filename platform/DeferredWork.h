#pragma once
// Start-up work that the first frame does not need (parking pooled objects
// for later runs, synthesising sound effects). By default each piece runs at
// once, where it is handed over, so a start does exactly what it always did;
// a platform that wants its first frame sooner (the page) holds the work
// back and runs it a few milliseconds at a time between the frames after it.
// Anything that needs a piece before it has run makes it itself (the pool
// builds an object that is not parked yet; a sound not made yet is silent).

#include <cstddef>
#include <deque>
#include <functional>

namespace quobble {

class DeferredWork {
 public:
  // Runs `work` now, or queues it while the work is held back. Pieces that a
  // running piece adds run next, in the order it adds them: the order they
  // would have run in had nothing been held back.
  void Add(std::function<void()> work);
  // From now on, work is queued until Run takes it.
  void HoldBack() { holding = true; }
  bool HeldBack() const { return holding; }
  // Runs queued pieces in order until `budgetMs` ms have passed (at least
  // one piece, however long it takes); false once nothing is left.
  bool Run(double budgetMs);
  std::size_t Pending() const { return queue.size(); }
  // Drops the queued pieces (the scene they were for is cleared); the work
  // stays held back.
  void Clear() {
    queue.clear();
    added = 0;
  }

 private:
  std::deque<std::function<void()>> queue;
  bool holding = false;
  bool running = false;   // a piece taken by Run is running
  std::size_t added = 0;  // pieces the running piece has added so far, at the queue's front
};

}  // namespace quobble
