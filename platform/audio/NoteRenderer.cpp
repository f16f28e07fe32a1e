#include "platform/audio/NoteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Math.h"
#include "platform/audio/AudioFormat.h"

namespace quobble {
namespace {

constexpr int kControlStep = 32;  // samples between updates of pitch, cutoff and tremolo
constexpr float kTwoPi = 2.0f * kPi;

}  // namespace

NoteRenderer::NoteRenderer(const SynthPatch& p, const SynthNote& n, std::uint32_t seed)
    : patch(&p),
      note(n),
      duration(NoteDuration(p, n)),
      one(p.wave, seed),
      two(p.wave2, seed * 2654435761u + 1u),
      filter(p.filter),
      drive(1.0f + std::max(0.0f, p.drive)),
      driveNorm(1.0f / std::tanh(drive)),
      gain(p.volume * n.velocity) {
  if (n.frequency <= 0.0f) return;
  count = static_cast<std::size_t>(duration * float(kAudioSampleRate));
  first = static_cast<std::size_t>(std::max(0.0f, n.start) * float(kAudioSampleRate));
}

void NoteRenderer::UpdateControl(float t) {
  const SynthPatch& p = *patch;
  float f = note.frequency;
  if (note.frequencyEnd > 0.0f && note.length > 0.0f)
    f *= std::pow(note.frequencyEnd / note.frequency, std::min(t / note.length, 1.0f));
  float semis = p.vibrato * std::sin(kTwoPi * p.vibratoRate * t);
  if (p.pitchDrop != 0.0f) semis += p.pitchDrop * std::exp(-t / std::max(p.pitchDropTime, 0.001f));
  frequency = f * std::pow(2.0f, semis / 12.0f);
  frequency2 = frequency * std::pow(2.0f, p.detune2 / 12.0f);
  float cutoff = p.cutoff;
  if (p.cutoffEnd > 0.0f) cutoff *= std::pow(p.cutoffEnd / p.cutoff, std::min(t / duration, 1.0f));
  filter.Set(cutoff, p.resonance);
  tremolo = 1.0f - p.tremolo * (0.5f + 0.5f * std::sin(kTwoPi * p.tremoloRate * t));
}

void NoteRenderer::Release() {
  const float t = float(done) / float(kAudioSampleRate);
  if (t >= note.length) return;
  note.length = t;
  duration = NoteDuration(*patch, note);
  count = std::clamp(static_cast<std::size_t>(duration * float(kAudioSampleRate)), done, count);
}

float NoteRenderer::Next() {
  const SynthPatch& p = *patch;
  const float t = float(done) / float(kAudioSampleRate);
  if (done % kControlStep == 0) UpdateControl(t);
  ++done;
  float x = one.Next(frequency);
  if (p.mix2 > 0.0f) x = x * (1.0f - p.mix2) + two.Next(frequency2) * p.mix2;
  x = filter.Process(x);
  if (p.drive > 0.0f) x = std::tanh(x * drive) * driveNorm;
  return x * p.envelope.At(t, note.length) * tremolo * gain;
}

}  // namespace quobble
