#pragma once
// Keeps the routines of one scene and resumes them once per frame.

#include <cstdint>
#include <vector>

#include "platform/Routine.h"

namespace quobble {

class Component;
class Scene;
struct Time;

using RoutineId = std::uint64_t;  // 0 = no routine

class RoutineScheduler {
 public:
  explicit RoutineScheduler(Scene& owningScene)
      : scene(owningScene), framePool(RoutineFramePool::Create()) {
    entries.reserve(256);  // routines alive at once in a busy frame
    ended.reserve(kEndedMemory);
  }
  ~RoutineScheduler() { framePool->ReleaseOwner(); }
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Takes the routine, runs its first step and returns its id (0 if it finished
  // in that step). `owner` is the component whose disabling stops it.
  RoutineId Start(Component* owner, Routine routine);
  void Stop(RoutineId id);
  void StopAllOf(const Component* owner);
  void StopAll();

  // One pass: resumes every routine whose wait holds. Routines started during the
  // pass first resume in the next one.
  void ResumeAll();

  RoutineState StateOf(RoutineId id) const;
  std::size_t Count() const;
  RoutineFramePool& FramePool() { return *framePool; }

 private:
  struct Entry {
    RoutineId id = 0;
    Component* owner = nullptr;
    Routine routine;
    RoutineState state = RoutineState::Created;
  };

  static constexpr std::size_t kEndedMemory = 64;  // ended routines StateOf still knows

  bool IsReady(const RoutinePromise& p) const;
  void Step(std::size_t index);
  void StopEntry(Entry& e);
  void Compact();

  Scene& scene;
  RoutineFramePool* framePool;  // shared with the frames it lent out
  std::vector<Entry> entries;
  RoutineId nextId = 1;
  RoutineId running = 0;  // id of the routine whose step is executing, else 0
  int passDepth = 0;      // > 0 while entries may not be erased
  // Ids of the last routines that ended, so StateOf can answer for them.
  std::vector<std::pair<RoutineId, RoutineState>> ended;
};

}  // namespace quobble
