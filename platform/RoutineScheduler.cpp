/*
 * Steps a scene's routines and tracks each from its first step to its end. Start and ResumeAll
 * both go through Step, which resumes the innermost routine of a chain of awaits and then records
 * how the step ended. A step can start or stop other routines, so entries are addressed by index
 * and erased only by Compact, once no pass is under way. Ids of ended routines move to a short
 * memory that StateOf searches.
 */
#include "platform/RoutineScheduler.h"

#include <algorithm>
#include <cassert>

#include "platform/Scene.h"

namespace quobble {
namespace {

// If A awaits B and B awaits C, A's entry is resumed through C; B and then A continue as the one
// below finishes.
Routine::Handle Innermost(Routine::Handle h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}

}  // namespace

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
  assert(routine.Valid() && "StartRoutine needs a routine");
  routine.GetHandle().promise().scene = &scene;
  const RoutineId id = nextId++;
  entries.push_back({id, owner, std::move(routine), RoutineState::Created});
  // Held above zero so that a Stop or a nested Start inside the step cannot erase entries and
  // shift this index.
  ++passDepth;
  Step(entries.size() - 1);
  --passDepth;
  Compact();
  const RoutineState s = StateOf(id);
  return s == RoutineState::Finished || s == RoutineState::Stopped ? 0 : id;
}

void RoutineScheduler::Step(std::size_t index) {
  Entry& e = entries[index];
  if (e.state != RoutineState::Created && e.state != RoutineState::Suspended) return;
  e.state = RoutineState::Running;
  const RoutineId previous = running;
  running = e.id;
  Innermost(e.routine.GetHandle()).resume();
  running = previous;
  // The step may have started routines (entries may have moved): look it up again.
  Entry& after = entries[index];
  // Stopped is tested first: a routine stopped during its own step stays Stopped even if it also
  // ran to its end.
  if (after.state == RoutineState::Stopped) {
    after.routine.Reset();
  } else if (after.routine.Done()) {
    after.state = RoutineState::Finished;
    after.routine.Reset();
  } else {
    after.state = RoutineState::Suspended;
  }
}

bool RoutineScheduler::IsReady(const RoutinePromise& p) const {
  const Time& t = scene.time;
  // A timed wait begun in frame 7 can end in frame 8 at the earliest, even when the pass of frame
  // 7 is still to come. The predicate kinds do not use this test.
  const bool laterFrame = t.frameCount > p.wait.frame;
  switch (p.wait.kind) {
    case RoutineWait::Kind::None: return true;
    case RoutineWait::Kind::NextFrame: return laterFrame;
    case RoutineWait::Kind::ScaledSeconds: return laterFrame && t.time >= p.wait.deadline;
    case RoutineWait::Kind::RealSeconds: return laterFrame && t.unscaledTime >= p.wait.deadline;
    case RoutineWait::Kind::Until: return p.wait.predicate();
    case RoutineWait::Kind::While: return !p.wait.predicate();
    case RoutineWait::Kind::Child: return false;  // the child is checked instead
  }
  return false;
}

void RoutineScheduler::ResumeAll() {
  ++passDepth;
  const std::size_t count = entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = entries[i];
    if (e.state != RoutineState::Suspended) continue;
    if (IsReady(Innermost(e.routine.GetHandle()).promise())) Step(i);
  }
  --passDepth;
  Compact();
}

void RoutineScheduler::StopEntry(Entry& e) {
  if (e.state == RoutineState::Finished || e.state == RoutineState::Stopped) return;
  const bool isRunning = e.state == RoutineState::Running;
  e.state = RoutineState::Stopped;
  // A running frame cannot be destroyed under itself; Step destroys it when the
  // step returns.
  if (!isRunning) e.routine.Reset();
}

void RoutineScheduler::Stop(RoutineId id) {
  for (Entry& e : entries)
    if (e.id == id) StopEntry(e);
  Compact();
}

void RoutineScheduler::StopAllOf(const Component* owner) {
  for (Entry& e : entries)
    if (e.owner == owner) StopEntry(e);
  Compact();
}

void RoutineScheduler::StopAll() {
  for (Entry& e : entries) StopEntry(e);
  Compact();
}

void RoutineScheduler::Compact() {
  if (passDepth > 0) return;
  for (const Entry& e : entries) {
    if (e.state == RoutineState::Finished || e.state == RoutineState::Stopped) {
      // Drops the oldest: with 64 remembered, the 65th pushes out the first.
      if (ended.size() >= kEndedMemory) ended.erase(ended.begin());
      ended.emplace_back(e.id, e.state);
    }
  }
  std::erase_if(entries, [](const Entry& e) {
    return e.state == RoutineState::Finished || e.state == RoutineState::Stopped;
  });
}

RoutineState RoutineScheduler::StateOf(RoutineId id) const {
  for (const Entry& e : entries)
    if (e.id == id) return e.state;
  for (const auto& [endedId, state] : ended)
    if (endedId == id) return state;
  // An id pushed out of the memory, or 0, also reads as Stopped, even if that routine finished.
  return RoutineState::Stopped;
}

std::size_t RoutineScheduler::Count() const {
  std::size_t n = 0;
  for (const Entry& e : entries)
    n += e.state == RoutineState::Suspended || e.state == RoutineState::Running ? 1 : 0;
  return n;
}

}  // namespace quobble
