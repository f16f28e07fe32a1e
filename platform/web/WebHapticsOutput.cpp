#include "platform/web/WebHapticsOutput.h"

#include <emscripten.h>

namespace quobble {

void WebHapticsOutput::Play(const Vibration& vibration) {
  // The steps go over as 16-bit values; a phone's motor has no strength to set.
  EM_ASM(
      {
        var steps = [];
        for (var i = 0; i < $1; ++i) steps.push(HEAPU16[($0 >> 1) + i]);
        if (Module.quobbleVibrate) {
          Module.quobbleVibrate(steps);
        } else if (typeof navigator != "undefined" && navigator.vibrate) {
          navigator.vibrate(steps);
        }
      },
      vibration.steps.data(), vibration.count);
}

}  // namespace quobble
