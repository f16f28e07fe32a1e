#include "platform/audio/Audio.h"

#include "platform/audio/NullAudioOutput.h"

namespace quobble {

Audio::Audio() : output(std::make_unique<NullAudioOutput>()) { output->Start(*this); }

Audio::~Audio() { output->Stop(); }

const SoundBuffer& Audio::AddSound(std::string name, std::vector<float> samples) {
  bank.push_back(std::make_unique<SoundBuffer>(SoundBuffer{std::move(name), std::move(samples)}));
  return *bank.back();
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
  return started;
}

void Audio::AdvanceFrame(float seconds) { output->Advance(seconds); }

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
