#pragma once
// The menu's settings button and its panel: two comfort toggles (reduced
// motion, reduced flashing) and the vibration switch, each showing a
// checkmark while on, and a close button. A toggle changes the comfort
// manager's setting, which stores it at once. The panel closes by its close button (also pressed by
// Escape and a gamepad's back button), a tap on the shade around it, and whenever the menu is left;
// the start keys start no run while it is open.

#include "core/SingleInstance.h"

namespace quobble {

class SceneObject;
class UIButton;
class UIText;

class Menu_SettingsButtonLogic : public SingleInstance<Menu_SettingsButtonLogic> {
 public:
  SceneObject* panel = nullptr;  // the shade and the panel, inactive while closed
  UIButton* closeButton = nullptr;
  UIButton* shadeButton = nullptr;  // the dimmed screen around the panel
  UIButton* motionToggle = nullptr;
  UIButton* flashingToggle = nullptr;
  UIButton* vibrationToggle = nullptr;
  SceneObject* motionCheck = nullptr;
  SceneObject* flashingCheck = nullptr;
  SceneObject* vibrationCheck = nullptr;
  UIText* motionText = nullptr;
  UIText* flashingText = nullptr;
  UIText* vibrationText = nullptr;

  void Open();
  void Close();
  bool IsOpen() const;
  void ToggleReducedMotion();
  void ToggleReducedFlashing();
  void ToggleVibration();
  // Shows each setting's checkmark as the comfort manager has it.
  void Refresh();
  void InitText();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace quobble
