/*
 * Moves entries through their animations and layers the result onto a skeleton. Update advances
 * times, ends fades, raises events and promotes queued entries; Apply only reads those times. An
 * entry has two links: next leads to what follows it, mixingFrom to what it fades from, and
 * entries on either chain return to the free list when dropped. Tracks run in index order, each
 * blending over a snapshot of the pose the lower ones left.
 */
#include "platform/anim/AnimationState.h"

#include <cmath>

#include "platform/anim/Skeleton.h"

namespace quobble {
namespace {

// Fade progress from 0 to 1: 0.1 s into a 0.4 s fade gives 0.25. A zero duration counts as
// finished, which also avoids the division.
float MixAlpha(const TrackEntry& e) {
  return e.mixDuration > 0.0f ? std::min(1.0f, e.mixTime / e.mixDuration) : 1.0f;
}

}  // namespace

float TrackEntry::AnimationTime() const {
  const float duration = Duration();
  if (duration <= 0.0f) return 0.0f;
  // At 2.5 s of a 1 s loop this gives 0.5. trackTime itself is not wrapped, so RaiseEvents can
  // count cycles from it.
  if (loop) return std::fmod(trackTime, duration);
  return std::min(trackTime, duration);
}

// Entries for a few tracks each fading from several others and with a queue:
// made at once, so that setting and queueing animations in play does not allocate.
AnimationState::AnimationState() {
  constexpr std::size_t kEntries = 32;
  freeEntries.reserve(kEntries);
  for (std::size_t i = 0; i < kEntries; ++i) freeEntries.push_back(&storage.emplace_back());
}

// Growing the deque at its end leaves existing entries in place, so pointers held by tracks and
// links stay valid. A recycled entry still carries its old times and links, hence the full reset
// before use.
TrackEntry* AnimationState::NewEntry(int track, const Animation* animation, bool loop) {
  TrackEntry* entry = nullptr;
  if (freeEntries.empty()) {
    entry = &storage.emplace_back();
    freeEntries.reserve(storage.size());  // room to take every entry back
  } else {
    entry = freeEntries.back();
    freeEntries.pop_back();
  }
  *entry = TrackEntry{};
  entry->animation = animation;
  entry->track = track;
  entry->loop = loop;
  return entry;
}

void AnimationState::Free(TrackEntry* entry) {
  if (entry) freeEntries.push_back(entry);
}

void AnimationState::FreeChain(TrackEntry* entry) {
  while (entry) {
    TrackEntry* from = entry->mixingFrom;
    Free(entry);
    entry = from;
  }
}

TrackEntry* AnimationState::SetAnimation(int track, const Animation* animation, bool loop) {
  if (track < 0 || track >= kMaxTracks) return nullptr;
  TrackEntry* current = tracks[track];
  TrackEntry* entry = NewEntry(track, animation, loop);
  // The queue is dropped, but the current entry is kept because the new one fades from it. On an
  // idle track mixDuration stays 0.
  if (current) {
    for (TrackEntry* queued = current->next; queued;) {
      TrackEntry* after = queued->next;
      Free(queued);
      queued = after;
    }
    current->next = nullptr;
    entry->mixDuration = defaultMix;
  }
  Begin(track, entry, current);
  return entry;
}

TrackEntry* AnimationState::AddAnimation(int track, const Animation* animation, bool loop,
                                         float delay) {
  if (track < 0 || track >= kMaxTracks) return nullptr;
  TrackEntry* last = tracks[track];
  if (!last) return SetAnimation(track, animation, loop);
  while (last->next) last = last->next;
  TrackEntry* entry = NewEntry(track, animation, loop);
  entry->mixDuration = defaultMix;
  // A delay of -0.25 after a 1 s entry becomes 0.75, so the two overlap; -1.5 is clamped to 0. The
  // result is compared with the previous entry's trackTime.
  entry->delay = delay > 0.0f ? delay : std::max(0.0f, last->Duration() + delay);
  last->next = entry;
  return entry;
}

TrackEntry* AnimationState::SetEmptyAnimation(int track, float mixDuration) {
  TrackEntry* entry = SetAnimation(track, nullptr, false);
  // Set after SetAnimation has raised OnStart, so a start handler does not see this duration yet.
  if (entry) entry->mixDuration = mixDuration;
  return entry;
}

TrackEntry* AnimationState::GetCurrent(int track) const {
  return track >= 0 && track < kMaxTracks ? tracks[track] : nullptr;
}

void AnimationState::ClearTracks() {
  for (TrackEntry*& current : tracks) {
    if (!current) continue;
    for (TrackEntry* queued = current->next; queued;) {
      TrackEntry* after = queued->next;
      Free(queued);
      queued = after;
    }
    // FreeChain follows only mixingFrom, so the queue has to be freed separately, before this.
    FreeChain(current);
    current = nullptr;
  }
}

// The old entry is linked even when mixDuration is 0. MixAlpha then gives 1, so it adds nothing to
// the pose, and the next UpdateTrack frees it.
void AnimationState::Begin(int track, TrackEntry* entry, TrackEntry* from) {
  entry->mixingFrom = from;
  tracks[track] = entry;
  OnStart.Raise(*entry);
}

void AnimationState::Update(float dt) {
  const float delta = dt * timeScale;
  for (int track = 0; track < kMaxTracks; ++track) UpdateTrack(track, delta, dt);
}

void AnimationState::UpdateTrack(int track, float delta, float dt) {
  TrackEntry* current = tracks[track];
  if (!current) return;
  // Fades run in the caller's seconds; the outgoing entries keep playing.
  if (current->mixingFrom) {
    // Only the newest fade advances. A fade that was interrupted further down the chain keeps the
    // ratio it had reached.
    current->mixTime += dt;
    for (TrackEntry* from = current->mixingFrom; from; from = from->mixingFrom)
      from->trackTime += delta * from->timeScale;
    // At full weight the newest entry hides everything older, so the whole chain goes, including
    // fades that never finished.
    if (current->mixTime >= current->mixDuration) {
      FreeChain(current->mixingFrom);
      current->mixingFrom = nullptr;
    }
  }
  const float before = current->trackTime;
  current->trackTime += delta * current->timeScale;
  RaiseEvents(*current, before);
  current = tracks[track];  // a handler may have replaced it
  if (!current || !current->next || current->trackTime < current->next->delay) return;
  TrackEntry* next = current->next;
  current->next = nullptr;
  // Time played past the delay carries over: with a delay of 1 s and trackTime at 1.02, the next
  // entry starts at 0.02.
  const float overshoot = current->trackTime - next->delay;
  Begin(track, next, current);
  next->trackTime = overshoot;
  // Starting from 0 fires keys at time 0 too. With no overshoot the range is empty and the next
  // update picks them up.
  RaiseEvents(*next, 0.0f);
}

void AnimationState::RaiseEvents(const TrackEntry& entry, float before) {
  const Animation* animation = entry.animation;
  const float after = entry.trackTime;
  const float duration = entry.Duration();
  if (!animation) {
    // An empty animation completes once, on its first step forward.
    if (before <= 0.0f && after > 0.0f) OnComplete.Raise(entry);
    return;
  }
  const auto fire = [&](int event) { OnEvent.Raise(entry, event); };
  // Ranges include their start and exclude their end, so a key on the border of two steps fires
  // once. Completion likewise needs the step that crosses the end.
  if (!entry.loop || duration <= 0.0f) {
    animation->EventsBetween(before, after, fire);
    if (before < duration && after >= duration) OnComplete.Raise(entry);
    return;
  }
  const float cycleBefore = std::floor(before / duration);
  const float cycleAfter = std::floor(after / duration);
  const float from = before - cycleBefore * duration;
  const float to = after - cycleAfter * duration;
  // With a 1 s loop, a step from 0.9 to 1.1 fires keys from 0.9 to the end, then from 0 to 0.1.
  // The first bound lies beyond the duration so that a key exactly at the end is included.
  if (cycleAfter > cycleBefore) {
    animation->EventsBetween(from, duration + 1.0f, fire);
    animation->EventsBetween(0.0f, to, fire);
    OnComplete.Raise(entry);
  } else {
    animation->EventsBetween(from, to, fire);
  }
}

void AnimationState::Prepare(const Skeleton& skeleton) {
  baseBones.reserve(skeleton.Bones().size());
  baseColors.reserve(skeleton.Slots().size());
}

void AnimationState::Apply(Skeleton& skeleton) const {
  for (const TrackEntry* current : tracks) {
    if (!current) continue;
    // Taken anew for each track, so every entry in its fade chain blends against the same base.
    baseBones.assign(skeleton.Bones().begin(), skeleton.Bones().end());
    baseColors.resize(skeleton.Slots().size());
    for (std::size_t i = 0; i < baseColors.size(); ++i) baseColors[i] = skeleton.Slots()[i].color;
    ApplyEntry(*current, skeleton, current->alpha);
  }
}

// The entries it fades from first, by what is left of their weight, then the
// entry itself over them.
void AnimationState::ApplyEntry(const TrackEntry& entry, Skeleton& skeleton, float alpha) const {
  const float mix = entry.mixingFrom ? MixAlpha(entry) : 1.0f;
  // The outgoing side gets what the fade leaves: at alpha 1 and mix 0.25 it has 0.75 and this
  // entry 0.25. Longer chains split that 0.75 again in the same way.
  if (entry.mixingFrom && mix < 1.0f) ApplyEntry(*entry.mixingFrom, skeleton, alpha * (1.0f - mix));
  const float weight = alpha * mix;
  // An empty animation adds nothing, so its share stays with the base pose. The last argument lets
  // attachments and draw order switch only from half weight up, since they cannot be blended.
  if (entry.animation && weight > 0.0f)
    entry.animation->Apply(skeleton, entry.AnimationTime(), weight, weight >= 0.5f,
                           baseBones.data(), baseColors.data());
}

}  // namespace quobble
