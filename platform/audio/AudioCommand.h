#pragma once
// What the main thread asks of the mixer: small, copied by value through the
// command queue, no owned memory.

#include <cstdint>

namespace quobble {

struct SoundBuffer;

// How one voice plays a sound.
struct PlayParams {
  float volume = 1.0f;  // linear gain, 0..1 and a little above
  float pitch = 1.0f;   // playback rate: 2 = an octave up and half as long
  float pan = 0.0f;     // -1 left .. 0 centre .. +1 right
  bool loop = false;
  int priority = 0;  // a voice is only stolen for a sound of equal or higher priority
};

struct AudioCommand {
  // SetMusicVolume: params.volume is the music's linear gain.
  enum class Kind : std::uint8_t { Play, Stop, SetVolume, SetMuted, StopAll, SetMusicVolume };
  Kind kind = Kind::Play;
  std::uint32_t voice = 0;  // the handle the main thread chose for the voice
  const SoundBuffer* sound = nullptr;
  PlayParams params;
  bool muted = false;  // SetMuted
};

}  // namespace quobble
