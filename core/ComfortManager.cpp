#include "core/ComfortManager.h"

namespace quobble {
namespace {

float Reduced(float factor) {
  const ComfortManager* comfort = ComfortManager::Instance();
  return comfort && comfort->ReducedMotion() ? factor : 1.0f;
}

}  // namespace

void ComfortManager::OnCreate() { settings = ComfortSettings::Load(GetScene().files); }

void ComfortManager::SetReducedMotion(bool value) {
  settings.reducedMotion = value;
  if (!value) forceReducedMotion = false;
  settings.Save(GetScene().files);
}

void ComfortManager::SetReducedFlashing(bool value) {
  settings.reducedFlashing = value;
  settings.Save(GetScene().files);
}

void ComfortManager::SetVibration(bool value) {
  settings.vibration = value;
  settings.Save(GetScene().files);
}

void ComfortManager::SetLanguage(const std::string& name) {
  settings.language = name;
  settings.Save(GetScene().files);
}

float ComfortManager::ShakeScale() { return Reduced(kReducedShake); }
float ComfortManager::TrembleScale() { return Reduced(kReducedTremble); }
float ComfortManager::FlashScale() { return Reduced(kReducedFlash); }
float ComfortManager::FlickerScale() { return Reduced(kReducedFlicker); }

bool ComfortManager::SteadyFlicker() {
  const ComfortManager* comfort = ComfortManager::Instance();
  return comfort && (comfort->ReducedMotion() || comfort->ReducedFlashing());
}

bool ComfortManager::RequestFlash() {
  const float now = GetTime().unscaledTime;
  if (ReducedFlashing() && now - lastFlash < kFlashInterval) return false;
  lastFlash = now;
  return true;
}

}  // namespace quobble
