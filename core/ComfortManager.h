#pragma once
// The comfort settings at run time: loaded from their file on creation, with
// `forceReducedMotion` (the --reduced-motion option) on top, and the scales
// the effects read.
//
// Reduced motion: the camera shake plays at a quarter, the ceiling's warning
// tremble at 40 %, screen-wide flashes at 30 % of their strength, and the
// channel flicker becomes one soft, steady fringe at a quarter of its offset
// that fades out. The warning stays readable without the motion: the ceiling
// still visibly trembles, its dust still falls for the whole warning, and the
// rising rumble plays under it.
// Reduced flashing: a screen-wide flash starts at most once every 1/3 s and
// fades smoothly, and the channel flicker holds still instead of changing
// every frame, so nothing large flashes more than 3 times a second.

#include "core/SingleInstance.h"
#include "persistence/ComfortSettings.h"

namespace quobble {

class ComfortManager : public SingleInstance<ComfortManager> {
 public:
  static constexpr float kReducedShake = 0.25f;         // camera shake factor
  static constexpr float kReducedTremble = 0.4f;        // ceiling warning tremble factor
  static constexpr float kReducedFlash = 0.3f;          // screen-wide flash strength factor
  static constexpr float kReducedFlicker = 0.25f;       // channel flicker offset factor
  static constexpr float kFlashInterval = 1.0f / 3.0f;  // s, real: shortest time between flashes

  bool forceReducedMotion = false;  // set by --reduced-motion, not stored

  bool ReducedMotion() const { return forceReducedMotion || settings.reducedMotion; }
  bool ReducedFlashing() const { return settings.reducedFlashing; }
  // Change and store a setting at once; the menu's settings panel
  // (Menu_SettingsButtonLogic) calls these.
  void SetReducedMotion(bool value);
  void SetReducedFlashing(bool value);
  // The vibration switch; reduced motion leaves it as it is.
  bool Vibration() const { return settings.vibration; }
  void SetVibration(bool value);
  // The language chosen in the settings ("German"); empty = the device's.
  const std::string& Language() const { return settings.language; }
  void SetLanguage(const std::string& name);
  const ComfortSettings& Settings() const { return settings; }

  // The factors the effects apply; 1 where nothing is reduced or no manager exists.
  static float ShakeScale();
  static float TrembleScale();
  static float FlashScale();
  static float FlickerScale();
  // True when the channel flicker holds one steady value instead of changing per frame.
  static bool SteadyFlicker();
  // Asks to start a screen-wide flash now; false when reduced flashing holds it back.
  bool RequestFlash();

  void OnCreate() override;

 private:
  ComfortSettings settings;
  float lastFlash = -1000.0f;  // s, unscaled time of the last flash allowed
};

}  // namespace quobble
