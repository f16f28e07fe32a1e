/*
 * Connects the awaitables to the scheduler through the promise of the awaiting coroutine. Each
 * timed or conditional await writes a wait record there, which later decides when the routine may
 * resume. Awaiting another routine links both promises, so the child can be found from the parent
 * and can hand control back when it ends. The scene pointer must be set before the first step,
 * since the waits read the clock through it.
 */
#include "platform/Routine.h"

#include <cassert>
#include <exception>
#include <string>

#include "platform/Log.h"
#include "platform/Scene.h"

namespace quobble {

void* AllocateRoutineFrame(const Component& owner, std::size_t size) {
  return owner.GetScene().routines.FramePool().Allocate(size);
}

Routine RoutinePromise::get_return_object() {
  return Routine(co::coroutine_handle<RoutinePromise>::from_promise(*this));
}

co::coroutine_handle<> RoutinePromise::FinalAwaiter::await_suspend(
    co::coroutine_handle<RoutinePromise> h) noexcept {
  RoutinePromise& p = h.promise();
  // The frame stays suspended at its end, so this flag can be read until the owning Routine
  // destroys it.
  p.finished = true;
  if (p.continuation) return p.continuation;
  return co::noop_coroutine();
}

// A routine that throws goes on to its final suspend and counts as finished, so one waiting for it
// continues without seeing the error.
void RoutinePromise::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Exception(std::string("Routine failed: ") + e.what());
  } catch (...) {
    Log::Exception("Routine failed with an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    Reset();
    handle = other.handle;
    other.handle = nullptr;
  }
  return *this;
}

void Routine::Reset() {
  if (handle) handle.destroy();
  handle = nullptr;
}

co::coroutine_handle<> Routine::await_suspend(Handle parent) {
  RoutinePromise& child = handle.promise();
  RoutinePromise& p = parent.promise();
  child.scene = p.scene;
  child.continuation = parent;
  p.child = handle;
  p.wait = {RoutineWait::Kind::Child, 0.0f, 0, {}};
  return handle;  // run the child's first step now
}

void Routine::await_resume() {
  // The awaiting routine resumes only when the child finished.
  if (!handle) return;
  RoutinePromise& child = handle.promise();
  // A routine already finished when awaited never got a continuation, so there is no link to undo.
  if (child.continuation) {
    auto parent = co::coroutine_handle<RoutinePromise>::from_address(child.continuation.address());
    parent.promise().child = nullptr;
    parent.promise().wait = {};
  }
}

namespace {

Scene& SceneOf(Routine::Handle h) {
  assert(h.promise().scene && "awaiting outside a started routine");
  return *h.promise().scene;
}

}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const {
  Scene& s = SceneOf(h);
  h.promise().wait = {RoutineWait::Kind::NextFrame, 0.0f, s.time.frameCount, {}};
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  Scene& s = SceneOf(h);
  // With the clock at 2.0 s, a wait of 0.5 s records the deadline 2.5. The frame number keeps even
  // a wait of 0 s from ending in the same frame.
  h.promise().wait = {
      RoutineWait::Kind::ScaledSeconds, s.time.time + seconds, s.time.frameCount, {}};
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
  Scene& s = SceneOf(h);
  h.promise().wait = {
      RoutineWait::Kind::RealSeconds, s.time.unscaledTime + seconds, s.time.frameCount, {}};
}

void WaitUntil::await_suspend(Routine::Handle h) {
  Scene& s = SceneOf(h);
  h.promise().wait = {RoutineWait::Kind::Until, 0.0f, s.time.frameCount, std::move(predicate)};
}

void WaitWhile::await_suspend(Routine::Handle h) {
  Scene& s = SceneOf(h);
  h.promise().wait = {RoutineWait::Kind::While, 0.0f, s.time.frameCount, std::move(predicate)};
}

}  // namespace quobble
