#pragma once
// The vibrations of the game's moments: a strong one when the runner is
// crushed, a light tick for a close call, and a pattern when the last heart
// is lost. Each is felt only while the vibration setting is on.

#include "core/SingleInstance.h"
#include "platform/Haptics.h"

namespace quobble {

class HapticsManager : public SingleInstance<HapticsManager> {
 public:
  enum class Moment { Crushed, CloseCall, LastHeartLost };

  Vibration crushed;        // set in the scene
  Vibration closeCall;      // set in the scene
  Vibration lastHeartLost;  // set in the scene

  // Vibrates for the moment, if there is a manager and the setting is on.
  static void Play(Moment moment);

 private:
  const Vibration& Of(Moment moment) const;
};

}  // namespace quobble
