#pragma once
// SDL2 backend of vibrations. Implements:
// - a game controller's rumble, on every controller that is open (the event
//   pump opens them as they are plugged in), both motors at the strength;
// - patterns, one pulse after the other as real time passes.

#include "platform/Haptics.h"

namespace quobble {

class SdlHapticsOutput : public HapticsOutput {
 public:
  void Play(const Vibration& vibration) override;
  void Advance(float seconds) override;

 private:
  void Rumble(float strength, int milliseconds) const;
  void StartStep();

  Vibration playing;      // the vibration under way
  int step = 0;           // its step under way; >= count: none
  float stepLeft = 0.0f;  // s, real: until the next step
};

}  // namespace quobble
