#include "core/HapticsManager.h"

#include "core/ComfortManager.h"
#include "platform/Scene.h"

namespace quobble {

void HapticsManager::Play(Moment moment) {
  HapticsManager* haptics = Instance();
  if (!haptics) return;
  const ComfortManager* comfort = ComfortManager::Instance();
  if (comfort && !comfort->Vibration()) return;
  haptics->GetScene().haptics.Vibrate(haptics->Of(moment));
}

const Vibration& HapticsManager::Of(Moment moment) const {
  switch (moment) {
    case Moment::Crushed: return crushed;
    case Moment::CloseCall: return closeCall;
    case Moment::LastHeartLost: break;
  }
  return lastHeartLost;
}

}  // namespace quobble
