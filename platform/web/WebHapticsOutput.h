#pragma once
// Browser backend of vibrations (web). Implements:
// - the page's vibration call (navigator.vibrate) with the whole pattern of
//   pulses and pauses, where the browser has it; elsewhere nothing is felt.
// The page may put its own function in Module.quobbleVibrate (the browser
// test does, to see the calls); it is called with the pattern instead.

#include "platform/Haptics.h"

namespace quobble {

class WebHapticsOutput final : public HapticsOutput {
 public:
  void Play(const Vibration& vibration) override;
};

}  // namespace quobble
