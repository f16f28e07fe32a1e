#pragma once
// SDL2 backend of the audio output. Implements:
// - the device's default output, 48 kHz float stereo (SDL converts if the
//   device wants another format), pulled in blocks of a given size;
// - SDL's audio thread pulling the mix from the source (in a browser, the
//   page's main thread between frames); nothing here locks or allocates on
//   that thread;
// - Stop closes the device, after which the source is not called again.

#include <cstdint>

#include "platform/audio/AudioOutput.h"

namespace quobble {

class SdlAudioOutput final : public AudioOutput {
 public:
  static constexpr int kDefaultBlock = 512;  // frames per callback: about 11 ms

  explicit SdlAudioOutput(int framesPerCallback = kDefaultBlock) : block(framesPerCallback) {}
  ~SdlAudioOutput() override { Stop(); }
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  bool Start(AudioSource& source) override;
  void Stop() override;

 private:
  static void Callback(void* user, std::uint8_t* stream, int bytes);

  int block;  // frames per callback, a power of two
  AudioSource* source = nullptr;
  std::uint32_t device = 0;  // SDL_AudioDeviceID; 0 = closed
};

}  // namespace quobble
