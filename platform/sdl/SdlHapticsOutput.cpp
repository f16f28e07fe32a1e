#include "platform/sdl/SdlHapticsOutput.h"

#include <SDL.h>

#include <algorithm>

namespace quobble {

void SdlHapticsOutput::Play(const Vibration& vibration) {
  playing = vibration;
  step = 0;
  StartStep();
}

void SdlHapticsOutput::Advance(float seconds) {
  if (step >= playing.count) return;
  stepLeft -= seconds;
  if (stepLeft > 0.0f) return;
  ++step;
  if (step < playing.count) StartStep();
}

// Even steps are pulses, odd ones pauses.
void SdlHapticsOutput::StartStep() {
  const int ms = playing.steps[std::size_t(step)];
  stepLeft = float(ms) / 1000.0f;
  if (step % 2 == 0) Rumble(playing.strength, ms);
}

void SdlHapticsOutput::Rumble(float strength, int milliseconds) const {
  const auto level = Uint16(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    if (SDL_GameController* c =
            SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i)))
      SDL_GameControllerRumble(c, level, level, Uint32(milliseconds));
  }
}

}  // namespace quobble
