#include "platform/audio/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include "platform/Log.h"
#include "platform/audio/AudioFormat.h"

namespace quobble {

bool SdlAudioOutput::Start(AudioSource& s) {
  Stop();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("no audio: ") + SDL_GetError());
    return false;
  }
  source = &s;
  SDL_AudioSpec want{};
  want.freq = kAudioSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = kAudioChannels;
  want.samples = std::uint16_t(block);
  want.callback = &SdlAudioOutput::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) {
    Log::Warning(std::string("no audio device: ") + SDL_GetError());
    source = nullptr;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(device, 0);
  return true;
}

void SdlAudioOutput::Stop() {
  if (device == 0) return;
  SDL_CloseAudioDevice(device);
  device = 0;
  source = nullptr;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Callback(void* user, std::uint8_t* stream, int bytes) {
  auto* self = static_cast<SdlAudioOutput*>(user);
  const int frames = bytes / int(sizeof(float) * kAudioChannels);
  self->source->Render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace quobble
