#include "platform/audio/SynthNote.h"

#include <algorithm>
#include <cmath>

#include "platform/Math.h"
#include "platform/audio/AudioFormat.h"

namespace quobble {
namespace {

constexpr int kControlStep = 32;  // samples between updates of pitch, cutoff and tremolo
constexpr float kTwoPi = 2.0f * kPi;

// Pitch and filter of the note at time t: changed at control rate.
struct Control {
  float frequency = 0.0f;
  float frequency2 = 0.0f;
  float tremolo = 1.0f;
};

Control ControlAt(const SynthPatch& p, const SynthNote& n, float t, float duration,
                  SynthFilter& filter) {
  Control c;
  float f = n.frequency;
  if (n.frequencyEnd > 0.0f && n.length > 0.0f)
    f *= std::pow(n.frequencyEnd / n.frequency, std::min(t / n.length, 1.0f));
  float semis = p.vibrato * std::sin(kTwoPi * p.vibratoRate * t);
  if (p.pitchDrop != 0.0f) semis += p.pitchDrop * std::exp(-t / std::max(p.pitchDropTime, 0.001f));
  c.frequency = f * std::pow(2.0f, semis / 12.0f);
  c.frequency2 = c.frequency * std::pow(2.0f, p.detune2 / 12.0f);
  float cutoff = p.cutoff;
  if (p.cutoffEnd > 0.0f) cutoff *= std::pow(p.cutoffEnd / p.cutoff, std::min(t / duration, 1.0f));
  filter.Set(cutoff, p.resonance);
  c.tremolo = 1.0f - p.tremolo * (0.5f + 0.5f * std::sin(kTwoPi * p.tremoloRate * t));
  return c;
}

}  // namespace

float NoteDuration(const SynthPatch& patch, const SynthNote& note) {
  return note.length + std::max(patch.envelope.release, 0.001f);
}

void RenderNote(const SynthPatch& p, const SynthNote& n, std::vector<float>& out, bool wrap,
                std::uint32_t seed) {
  if (out.empty() || n.frequency <= 0.0f) return;
  const float duration = NoteDuration(p, n);
  const auto count = static_cast<std::size_t>(duration * float(kAudioSampleRate));
  const auto first = static_cast<std::size_t>(std::max(0.0f, n.start) * float(kAudioSampleRate));
  Oscillator one(p.wave, seed);
  Oscillator two(p.wave2, seed * 2654435761u + 1u);
  SynthFilter filter(p.filter);
  const float drive = 1.0f + std::max(0.0f, p.drive);
  const float driveNorm = 1.0f / std::tanh(drive);
  const float gain = p.volume * n.velocity;
  Control c;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = float(i) / float(kAudioSampleRate);
    if (i % kControlStep == 0) c = ControlAt(p, n, t, duration, filter);
    float x = one.Next(c.frequency);
    if (p.mix2 > 0.0f) x = x * (1.0f - p.mix2) + two.Next(c.frequency2) * p.mix2;
    x = filter.Process(x);
    if (p.drive > 0.0f) x = std::tanh(x * drive) * driveNorm;
    const float sample = x * p.envelope.At(t, n.length) * c.tremolo * gain;
    std::size_t at = first + i;
    if (at >= out.size()) {
      if (!wrap) break;
      at %= out.size();
    }
    out[at] += sample;
  }
}

}  // namespace quobble
