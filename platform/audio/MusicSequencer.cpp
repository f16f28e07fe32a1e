#include "platform/audio/MusicSequencer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numeric>

#include "platform/Math.h"
#include "platform/audio/AudioFormat.h"

namespace quobble {
namespace {

constexpr float kRoomLevel = 0.5f;  // of the room's answer against the dry sound

}  // namespace

MusicSequencer::MusicSequencer(Score s)
    : score(std::move(s)),
      barFrames(double(score.BarSeconds()) * kAudioSampleRate),
      beatFrames(double(score.BeatSeconds()) * kAudioSampleRate),
      pendingIntensity(0),
      send(kBlock, 0.0f) {
  assert(!score.sections.empty() && "a score has a section");
  voices.reserve(kMaxVoices);
  for (const ScoreSection& section : score.sections) {
    Timing t;
    for (const ScoreNote& n : section.notes)
      t.starts.push_back(std::uint64_t(std::llround(double(n.note.start) * kAudioSampleRate)));
    t.order.resize(section.notes.size());
    std::iota(t.order.begin(), t.order.end(), 0u);
    std::stable_sort(t.order.begin(), t.order.end(),
                     [&t](std::uint32_t a, std::uint32_t b) { return t.starts[a] < t.starts[b]; });
    t.length = BarFrame(std::uint64_t(section.bars));
    timings.push_back(std::move(t));
  }
}

std::uint64_t MusicSequencer::BarFrame(std::uint64_t bar) const {
  return std::uint64_t(std::llround(double(bar) * barFrames));
}

// The first bar line (or beat) of the section playing at or after the position.
std::uint64_t MusicSequencer::NextLine(Quantum quantum) const {
  const double unit = quantum == Quantum::Bar ? barFrames : beatFrames;
  const auto index = std::uint64_t(std::ceil((double(position) - 0.5) / unit));
  return std::uint64_t(std::llround(double(index) * unit));
}

void MusicSequencer::Request(int section, Quantum quantum) {
  if (section < 0 || section >= int(score.sections.size())) return;
  if (section == current && pending < 0) return;
  pending = section == current ? -1 : section;
  pendingQuantum = quantum;
}

void MusicSequencer::SetIntensity(int level) {
  pendingIntensity = std::clamp(level, 0, Score::kMaxIntensity);
}

void MusicSequencer::StartSection(int section) {
  current = section;
  position = 0;
  cursor = 0;
}

// What changes at the position: the section's end, a bar line, a beat.
void MusicSequencer::CarryOutChanges() {
  const Timing& t = timings[std::size_t(current)];
  const bool onBar = position == NextLine(Quantum::Bar);
  if (onBar) intensity = pendingIntensity;
  const bool due = pending >= 0 && (position == NextLine(pendingQuantum) || position >= t.length);
  if (due) {
    const int next = pending;
    pending = -1;
    // What the old section still holds lets go; its releases ring into the new one.
    for (Voice& v : voices) v.note.Release();
    StartSection(next);
  } else if (position >= t.length) {
    StartSection(score.sections[std::size_t(current)].then);
  }
}

void MusicSequencer::StartNotes() {
  const ScoreSection& section = score.sections[std::size_t(current)];
  const Timing& t = timings[std::size_t(current)];
  for (; cursor < t.order.size() && t.starts[t.order[cursor]] <= position; ++cursor) {
    const ScoreNote& n = section.notes[t.order[cursor]];
    if (n.intensity > intensity) continue;
    if (voices.size() == std::size_t(kMaxVoices)) continue;
    const Score::Instrument& instrument = score.instruments[std::size_t(n.instrument)];
    SynthNote note = n.note;
    note.start = 0.0f;
    NoteRenderer renderer(instrument.patch, note, seed++);
    if (!renderer.Sounds()) continue;
    // Constant power: a centred instrument at 0.707 a side, a hard-panned one at 1 and 0.
    const float angle = (std::clamp(instrument.pan, -1.0f, 1.0f) + 1.0f) * kPi * 0.25f;
    voices.push_back(Voice{renderer, std::cos(angle), std::sin(angle), instrument.reverb});
  }
}

std::uint64_t MusicSequencer::FramesToNextEvent() const {
  const Timing& t = timings[std::size_t(current)];
  std::uint64_t next = t.length;
  if (cursor < t.order.size()) next = std::min(next, t.starts[t.order[cursor]]);
  if (pendingIntensity != intensity) next = std::min(next, NextLine(Quantum::Bar));
  if (pending >= 0) next = std::min(next, NextLine(pendingQuantum));
  return next > position ? next - position : 1;
}

void MusicSequencer::RenderVoices(float* out, int frames) {
  std::fill(send.begin(), send.begin() + frames, 0.0f);
  for (Voice& v : voices) {
    const int n = int(std::min<std::size_t>(std::size_t(frames), v.note.Count() - v.note.Done()));
    for (int i = 0; i < n; ++i) {
      const float x = v.note.Next();
      out[2 * i] += x * v.left;
      out[2 * i + 1] += x * v.right;
      send[std::size_t(i)] += x * v.send;
    }
  }
  voices.erase(std::remove_if(voices.begin(), voices.end(),
                              [](const Voice& v) { return v.note.Done() == v.note.Count(); }),
               voices.end());
  room.Process(send.data(), out, frames, kRoomLevel);
  for (int i = 0; i < 2 * frames; ++i) out[i] *= score.gain;
}

void MusicSequencer::Render(float* out, int frames) {
  std::fill(out, out + 2 * frames, 0.0f);
  int done = 0;
  while (done < frames) {
    CarryOutChanges();
    StartNotes();
    const int n = int(std::min<std::uint64_t>(
        {FramesToNextEvent(), std::uint64_t(frames - done), std::uint64_t(kBlock)}));
    RenderVoices(out + 2 * done, n);
    position += std::uint64_t(n);
    done += n;
  }
  rendered += std::uint64_t(frames);
}

}  // namespace quobble
