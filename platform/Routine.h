#pragma once
// Routines: cooperative tasks written as C++20 coroutines.
//
//   Routine Blink(Sprite* s) {
//     while (true) { s->visible = !s->visible; co_await WaitSeconds{0.5f}; }
//   }
//   StartRoutine(Blink(sprite));   // in a Component
//
// A routine belongs to the component that started it and is destroyed when that
// component is disabled. StartRoutine runs its first step at once; afterwards the
// scene resumes it once per frame, after Update, when what it waits for holds.
//
// Awaitables:
// - NextFrame{}: the next frame's resume pass.
// - WaitSeconds{s}: s seconds of scaled time (frozen while the time scale is 0).
// - WaitRealSeconds{s}: s seconds of real time.
// - WaitUntil{pred} / WaitWhile{pred}: until pred() is true / false; checked at the
//   await first (no wait if it already holds), then once per frame.
// - co_await OtherRoutine(...): runs the other routine's first step at once and
//   continues when it has finished, in the same step as its last.
//
// State of a routine: Created -> Suspended <-> Running -> Finished, or Stopped
// from Suspended or Running (the frame is destroyed once it is no longer running).

#include <cstdint>
#include <functional>

#include "platform/Coroutine.h"
#include "platform/RoutineFramePool.h"

namespace quobble {

class Scene;

enum class RoutineState { Created, Suspended, Running, Finished, Stopped };

struct RoutineWait {
  enum class Kind { None, NextFrame, ScaledSeconds, RealSeconds, Until, While, Child };
  Kind kind = Kind::None;
  float deadline = 0.0f;  // s, scaled or real by kind
  int frame = 0;          // frame in which the wait began
  std::function<bool()> predicate;
};

class Routine;

class Component;
// The frame memory of a routine that a component member starts: from its
// scene's frame pool.
void* AllocateRoutineFrame(const Component& owner, std::size_t size);

struct RoutinePromise {
  // Member routines of components (the component is the first argument) take
  // their frames from the scene's pool; any other routine from the heap.
  template <typename... Args>
  static void* operator new(std::size_t size, const Component& owner, Args&... /*args*/) {
    return AllocateRoutineFrame(owner, size);
  }
  static void* operator new(std::size_t size) { return RoutineFramePool::AllocateUnpooled(size); }
  static void operator delete(void* frame, std::size_t size) {
    RoutineFramePool::Free(frame, size);
  }

  Scene* scene = nullptr;
  RoutineWait wait;
  co::coroutine_handle<RoutinePromise> child;  // the routine this one waits for
  co::coroutine_handle<> continuation;         // the routine waiting for this one
  bool finished = false;

  Routine get_return_object();
  co::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    co::coroutine_handle<> await_suspend(co::coroutine_handle<RoutinePromise> h) noexcept;
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();
};

// The owner of one coroutine frame. Movable, not copyable.
class [[nodiscard]] Routine {
 public:
  using promise_type = RoutinePromise;
  using Handle = co::coroutine_handle<RoutinePromise>;

  Routine() = default;
  explicit Routine(Handle h) : handle(h) {}
  Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle); }
  bool Done() const { return !handle || handle.promise().finished; }
  Handle GetHandle() const { return handle; }
  void Reset();

  // Awaiting a routine from another one: see the file comment.
  bool await_ready() const noexcept { return Done(); }
  co::coroutine_handle<> await_suspend(Handle parent);
  void await_resume();

 private:
  Handle handle;
};

// Awaitables. Each records in the awaiting routine's promise what it waits for.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitSeconds {
  float seconds;  // s, scaled
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitRealSeconds {
  float seconds;  // s, real
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> predicate;
  bool await_ready() const { return !predicate(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

}  // namespace quobble
