#include "platform/audio/ScoreRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioFormat.h"

namespace quobble {

ScoreRenderer::ScoreRenderer(Score s)
    : score(std::move(s)),
      length(static_cast<std::size_t>(std::lround(score.LoopSeconds() * kAudioSampleRate))) {
  parts.reserve(score.notes.size());
  std::uint32_t seed = 1;
  for (const ScoreNote& n : score.notes) {
    NoteRenderer voice(score.instruments[std::size_t(n.instrument)].patch, n.note, seed++);
    std::vector<float> tail = Tail(voice, length);
    parts.push_back(Part{voice, std::move(tail)});
  }
}

// The samples of a note past the loop's end, wrapped to its start (more than
// once for a note longer than the loop).
std::vector<float> ScoreRenderer::Tail(NoteRenderer voice, std::size_t length) {
  const std::size_t end = voice.First() + voice.Count();
  if (length == 0 || end <= length) return {};
  std::vector<float> tail(std::min(end - length, length), 0.0f);
  for (std::size_t at = voice.First(); at < end; ++at) {
    const float sample = voice.Next();
    if (at >= length) tail[at % length] += sample;
  }
  return tail;
}

void ScoreRenderer::AddNote(Part& part, float* out, std::size_t from, std::size_t to) const {
  NoteRenderer& voice = part.voice;
  const std::size_t begin = std::max(from, voice.First() + voice.Done());
  const std::size_t end = std::min({to, voice.First() + voice.Count(), length});
  for (std::size_t at = begin; at < end; ++at) out[at - from] += voice.Next();
  for (std::size_t at = from; at < std::min(to, part.tail.size()); ++at)
    out[at - from] += part.tail[at];
}

void ScoreRenderer::Render(float* out, std::size_t from, std::size_t to) {
  to = std::min(to, length);
  if (from >= to) return;
  for (Part& part : parts) AddNote(part, out, from, to);
  if (score.gain != 1.0f)
    for (std::size_t i = 0; i < to - from; ++i) out[i] *= score.gain;
}

}  // namespace quobble
