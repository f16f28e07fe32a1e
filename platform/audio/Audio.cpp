#include "platform/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/NullAudioOutput.h"

namespace quobble {

Audio::Audio() : output(std::make_unique<NullAudioOutput>()) {
  mixer.SetMusic(&musicRing);
  output->Start(*this);
}

Audio::~Audio() { output->Stop(); }

const SoundBuffer& Audio::AddSound(std::string name, std::vector<float> samples) {
  bank.push_back(std::make_unique<SoundBuffer>(std::move(name), std::move(samples)));
  return *bank.back();
}

const SoundBuffer& Audio::AddSynthesisedSound(std::string name,
                                              std::unique_ptr<SoundSynthesis> synthesis,
                                              float leadSeconds) {
  const std::size_t length = synthesis->Length();
  bank.push_back(std::make_unique<SoundBuffer>(std::move(name), std::vector<float>()));
  SoundBuffer& sound = *bank.back();
  sound.pcm.assign(length, 0);
  sound.ready.store(0, std::memory_order_release);
  synthesising.push_back(
      Synthesis{&sound, std::move(synthesis), 0.0, std::vector<float>(kSynthesisChunk)});
  Synthesise(leadSeconds);
  return sound;
}

// Every unfinished sound gets `seconds` more of its samples, a chunk at a
// time through floats, each sample published once it is 16-bit.
void Audio::Synthesise(float seconds) {
  for (Synthesis& s : synthesising) {
    s.seconds += static_cast<double>(seconds);
    std::size_t from = s.sound->ready.load(std::memory_order_relaxed);
    const auto due = static_cast<std::size_t>(std::llround(s.seconds * kAudioSampleRate));
    const std::size_t to = std::min(due, s.sound->pcm.size());
    while (from < to) {
      const std::size_t n = std::min(to - from, kSynthesisChunk);
      std::fill(s.scratch.begin(), s.scratch.end(), 0.0f);
      s.source->Render(s.scratch.data(), from, from + n);
      for (std::size_t i = 0; i < n; ++i)
        s.sound->pcm[from + i] =
            static_cast<std::int16_t>(std::lrint(std::clamp(s.scratch[i], -1.0f, 1.0f) * 32767.0f));
      from += n;
    }
    s.sound->ready.store(from, std::memory_order_release);
  }
  synthesising.erase(std::remove_if(synthesising.begin(), synthesising.end(),
                                    [](const Synthesis& s) {
                                      return s.sound->ready.load(std::memory_order_relaxed) ==
                                             s.sound->pcm.size();
                                    }),
                     synthesising.end());
}

MusicSequencer& Audio::SetMusic(std::unique_ptr<MusicSequencer> sequencer) {
  music = std::move(sequencer);
  return *music;
}

void Audio::SetMusicVolume(float volume) {
  AudioCommand c;
  c.kind = AudioCommand::Kind::SetMusicVolume;
  c.params.volume = volume;
  Send(c);
}

// Tops the ring up to the lead past what the mix has taken; in step with the
// frames for an offline output (always kMusicLead there), so the same frames
// give the same music.
void Audio::FeedMusic() {
  const std::uint64_t due = musicRing.FramesRead() + musicLead;
  musicLead = std::min(kMusicLead, musicLead + kMusicChunk);
  while (musicRing.FramesWritten() < due && musicRing.Space() > 0) {
    const auto n = std::uint32_t(
        std::min<std::uint64_t>({due - musicRing.FramesWritten(), kMusicChunk, musicRing.Space()}));
    music->Render(musicChunk.data(), int(n));
    musicRing.Write(musicChunk.data(), n);
  }
}

const SoundBuffer* Audio::FindSound(const std::string& name) const {
  for (const auto& sound : bank)
    if (sound->name == name) return sound.get();
  return nullptr;
}

VoiceId Audio::Play(const SoundBuffer& sound, const PlayParams& params) {
  const VoiceId voice = nextVoice++;
  if (nextVoice == 0) nextVoice = 1;
  AudioCommand c;
  c.kind = AudioCommand::Kind::Play;
  c.voice = voice;
  c.sound = &sound;
  c.params = params;
  Send(c);
  return voice;
}

void Audio::Stop(VoiceId voice) {
  if (voice == 0) return;
  AudioCommand c;
  c.kind = AudioCommand::Kind::Stop;
  c.voice = voice;
  Send(c);
}

void Audio::SetVolume(VoiceId voice, float volume) {
  if (voice == 0) return;
  AudioCommand c;
  c.kind = AudioCommand::Kind::SetVolume;
  c.voice = voice;
  c.params.volume = volume;
  Send(c);
}

void Audio::StopAll() {
  AudioCommand c;
  c.kind = AudioCommand::Kind::StopAll;
  Send(c);
}

void Audio::SetMuted(bool value) {
  muted = value;
  AudioCommand c;
  c.kind = AudioCommand::Kind::SetMuted;
  c.muted = value;
  Send(c);
}

bool Audio::SetOutput(std::unique_ptr<AudioOutput> next) {
  output->Stop();
  const bool started = next && next->Start(*this);
  output = started ? std::move(next) : std::make_unique<NullAudioOutput>();
  if (!started) output->Start(*this);
  audible = started;
  musicLead = started && output->BuildsUpLead() ? kMusicFirstLead : kMusicLead;
  return started;
}

bool Audio::CloseOutput() {
  output->Stop();
  const bool whole = output->Whole();
  output = std::make_unique<NullAudioOutput>();
  output->Start(*this);
  audible = false;
  musicLead = kMusicLead;
  return whole;
}

void Audio::AdvanceFrame(float seconds) {
  if (!synthesising.empty()) Synthesise(seconds * kSynthesisSpeed);
  if (music) FeedMusic();
  output->Advance(seconds);
}

void Audio::Send(const AudioCommand& command) {
  if (!queue.Push(command)) ++dropped;
}

void Audio::Drain() {
  AudioCommand c;
  while (queue.Pop(c)) mixer.Apply(c);
}

void Audio::Render(float* out, int frames) {
  Drain();
  mixer.Mix(out, frames);
}

}  // namespace quobble
