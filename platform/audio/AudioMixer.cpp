#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/Math.h"
#include "platform/audio/SoundBuffer.h"
#include "platform/audio/StereoRing.h"

namespace quobble {
namespace {

constexpr float kGlide = 0.0042f;       // per frame: a time constant of about 5 ms at 48 kHz
constexpr float kSilentGain = 0.0001f;  // a stopping voice below this is freed

float Glide(float current, float target) { return current + (target - current) * kGlide; }

}  // namespace

void AudioMixer::Apply(const AudioCommand& command) {
  switch (command.kind) {
    case AudioCommand::Kind::Play: Start(command); break;
    case AudioCommand::Kind::Stop:
      if (Voice* v = Find(command.voice)) v->stopping = true;
      break;
    case AudioCommand::Kind::SetVolume:
      if (Voice* v = Find(command.voice)) v->target = std::max(0.0f, command.params.volume);
      break;
    case AudioCommand::Kind::SetMuted:
      muted = command.muted;
      // Before the first sample there is nothing to glide from: a record's
      // mute applied at start-up silences the mix from its first sample.
      if (!mixedAny) masterGain = muted ? 0.0f : 1.0f;
      break;
    case AudioCommand::Kind::SetMusicVolume:
      musicTarget = std::max(0.0f, command.params.volume);
      break;
    case AudioCommand::Kind::StopAll:
      for (Voice& v : voices) v.stopping = v.sound != nullptr;
      break;
  }
}

void AudioMixer::Start(const AudioCommand& command) {
  if (!command.sound || command.sound->Length() == 0) return;
  Voice* v = VoiceFor(command.params.priority);
  if (!v) return;
  const PlayParams& p = command.params;
  const float pan = std::clamp(p.pan, -1.0f, 1.0f);
  *v = Voice{};
  v->sound = command.sound;
  v->handle = command.voice;
  v->started = ++startCount;
  v->step = std::clamp(p.pitch, 0.05f, 16.0f);
  v->gain = v->target = std::max(0.0f, p.volume);
  // Constant power: as loud wherever it sits; 0.707 a side in the centre.
  const float angle = (pan + 1.0f) * kPi * 0.25f;
  v->panLeft = std::cos(angle);
  v->panRight = std::sin(angle);
  v->loop = p.loop;
  v->priority = p.priority;
}

AudioMixer::Voice* AudioMixer::Find(std::uint32_t handle) {
  for (Voice& v : voices)
    if (v.sound && v.handle == handle) return &v;
  return nullptr;
}

AudioMixer::Voice* AudioMixer::VoiceFor(int priority) {
  Voice* victim = nullptr;
  for (Voice& v : voices) {
    if (!v.sound) return &v;
    if (v.priority > priority) continue;
    if (!victim || v.priority < victim->priority ||
        (v.priority == victim->priority && v.started < victim->started))
      victim = &v;
  }
  return victim;
}

void AudioMixer::MixVoices(float* out, int frames) {
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
  for (Voice& v : voices)
    if (v.sound) MixVoice(v, out, frames);
}

void AudioMixer::Mix(float* out, int frames) {
  mixedAny = true;
  const float masterTarget = muted ? 0.0f : 1.0f;
  for (int from = 0; from < frames; from += kBlock) {
    const int n = std::min(kBlock, frames - from);
    MixVoices(effectBlock.data(), n);
    std::fill(musicBlock.begin(), musicBlock.begin() + 2 * n, 0.0f);
    // A stream behind its synthesis plays silence and picks up where it was.
    if (music) music->AddInto(musicBlock.data(), std::uint32_t(n), 1.0f);
    for (int i = 0; i < n; ++i) {
      musicGain = Glide(musicGain, musicTarget);
      musicBlock[std::size_t(2 * i)] *= musicGain;
      musicBlock[std::size_t(2 * i + 1)] *= musicGain;
    }
    float* block = out + std::ptrdiff_t(2 * from);
    master.Process(musicBlock.data(), effectBlock.data(), block, n);
    for (int i = 0; i < n; ++i) {
      masterGain = Glide(masterGain, masterTarget);
      if (muted && masterGain < kSilentGain) masterGain = 0.0f;
      block[2 * i] *= masterGain;
      block[2 * i + 1] *= masterGain;
    }
  }
}

void AudioMixer::MixVoice(Voice& v, float* out, int frames) {
  if (!v.sound->samples.empty()) {
    const float* s = v.sound->samples.data();
    MixSamples(
        v, [s](std::size_t i) { return s[i]; }, out, frames);
  } else {
    const std::int16_t* s = v.sound->pcm.data();
    MixSamples(
        v, [s](std::size_t i) { return float(s[i]) * SoundBuffer::kPcmScale; }, out, frames);
  }
}

template <typename SampleAt>
void AudioMixer::MixSamples(Voice& v, SampleAt s, float* out, int frames) {
  const std::size_t size = v.sound->Length();
  const double length = static_cast<double>(size);
  // A sound still being synthesised: the voice waits before the unmade part.
  const std::size_t ready = v.sound->Ready();
  const std::size_t readable = ready < size ? ready : size + 1;  // +1: the end is no wall
  for (int i = 0; i < frames; ++i) {
    const std::size_t index = static_cast<std::size_t>(v.position);
    if (index + 1 >= readable) return;
    const float frac = static_cast<float>(v.position - static_cast<double>(index));
    const float a = s(index);
    const float b = index + 1 < size ? s(index + 1) : (v.loop ? s(0) : 0.0f);
    v.gain = Glide(v.gain, v.stopping ? 0.0f : v.target);
    const float sample = (a + (b - a) * frac) * v.gain;
    out[2 * i] += sample * v.panLeft;
    out[2 * i + 1] += sample * v.panRight;
    v.position += v.step;
    if (v.position >= length) {
      if (!v.loop) {
        v.sound = nullptr;
        return;
      }
      v.position = std::fmod(v.position, length);
    }
    if (v.stopping && v.gain < kSilentGain) {
      v.sound = nullptr;
      return;
    }
  }
}

int AudioMixer::ActiveVoices() const {
  int n = 0;
  for (const Voice& v : voices) n += v.sound ? 1 : 0;
  return n;
}

bool AudioMixer::IsPlaying(std::uint32_t voice) const {
  for (const Voice& v : voices)
    if (v.sound && v.handle == voice) return true;
  return false;
}

}  // namespace quobble
