#pragma once
// Plays animations on numbered tracks and poses a skeleton with them.
//
// - Each track has a current entry and a queue of entries to follow it. A
//   queued entry starts once the one before it has played for the entry's
//   delay (by default its whole duration, so it follows without a gap).
// - Setting an animation on a busy track cross-fades from the old entry to the
//   new one over the new entry's mixDuration (defaultMix unless changed), in
//   seconds of the caller's time, so a frozen skeleton (timeScale 0) still
//   finishes its fades.
// - An empty animation keys nothing: set on a track with a mix duration it
//   fades that track's pose out, leaving the tracks below it.
// - Tracks are applied in order, each over the ones below it; a bone or slot
//   keyed by no track keeps the pose it had before Apply.
// - Notifications: OnStart when an entry becomes current, OnComplete when a
//   non-looping entry reaches its end or a looping one ends a cycle, OnEvent
//   for every user event key passed. All are raised during Update.
//
// Entries come from a pool owned by the state and are recycled, so playing,
// queueing and mixing never allocate once the pool has grown to its working
// size. An entry pointer is valid until its entry has been replaced or ended.

#include <deque>
#include <vector>

#include "platform/Event.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Skeleton.h"

namespace quobble {

struct TrackEntry {
  const Animation* animation = nullptr;  // null: the empty animation
  int track = 0;
  bool loop = false;
  float delay = 0.0f;        // s of the previous entry's time before this one starts
  float trackTime = 0.0f;    // s of animation time played, scaled by timeScale
  float timeScale = 1.0f;    // this entry's own speed factor
  float mixDuration = 0.0f;  // s of the fade in from the entry before
  float mixTime = 0.0f;      // s of the fade done
  float alpha = 1.0f;        // how strongly the track applies
  TrackEntry* mixingFrom = nullptr;
  TrackEntry* next = nullptr;

  float Duration() const { return animation ? animation->duration : 0.0f; }
  // Where in the animation the entry is: wrapped when looping, held at the end otherwise.
  float AnimationTime() const;
  bool IsComplete() const { return !loop && trackTime >= Duration(); }
};

class AnimationState {
 public:
  AnimationState();

  float timeScale = 1.0f;   // speed of every track (the skeleton's time scale)
  float defaultMix = 0.0f;  // s, fade used by entries set on a busy track

  Event<const TrackEntry&> OnStart;
  Event<const TrackEntry&> OnComplete;
  Event<const TrackEntry&, int> OnEvent;  // the entry and the event's index in the data

  // Replaces what plays on `track` (the queue too), fading from it.
  TrackEntry* SetAnimation(int track, const Animation* animation, bool loop);
  // Queues after the last entry of `track`; delay <= 0 counts from the end of
  // the entry before (0: right after it). On an idle track it starts at once.
  TrackEntry* AddAnimation(int track, const Animation* animation, bool loop, float delay);
  // Fades `track` out over mixDuration seconds.
  TrackEntry* SetEmptyAnimation(int track, float mixDuration);
  TrackEntry* GetCurrent(int track) const;
  void ClearTracks();

  // Advances every track by dt (s) times timeScale; fades advance by dt.
  void Update(float dt);
  // Poses the skeleton (bones blended over their current pose).
  void Apply(Skeleton& skeleton) const;
  // Takes the scratch storage Apply needs for this skeleton now, not at the first Apply.
  void Prepare(const Skeleton& skeleton);

 private:
  static constexpr int kMaxTracks = 4;

  TrackEntry* NewEntry(int track, const Animation* animation, bool loop);
  void Free(TrackEntry* entry);
  void FreeChain(TrackEntry* entry);  // the entry and everything it mixes from
  void Begin(int track, TrackEntry* entry, TrackEntry* from);
  void UpdateTrack(int track, float delta, float dt);
  void RaiseEvents(const TrackEntry& entry, float before);
  void ApplyEntry(const TrackEntry& entry, Skeleton& skeleton, float alpha) const;

  TrackEntry* tracks[kMaxTracks] = {};
  // The pose before the track being applied; sized to the skeleton by Prepare.
  mutable std::vector<Bone> baseBones;
  mutable std::vector<Color> baseColors;
  std::deque<TrackEntry> storage;  // stable addresses
  std::vector<TrackEntry*> freeEntries;
};

}  // namespace quobble
