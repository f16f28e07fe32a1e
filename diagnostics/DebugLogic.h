#pragma once
// The debug panel of development builds: switches of the director that make
// testing easier (no deaths, no smashes, a fixed powerup order, death at the
// first crush, the frame-rate read-out), buttons that add medals or distance
// to the record or reset it (saved, then the scene reloads), and the last 20
// log messages drawn in red over everything. Shown only when
// `overrideDevBuild` is set; a release build never sets it.

#include <deque>
#include <string>

#include "core/SingleInstance.h"
#include "platform/Log.h"

namespace quobble {

class UIText;

class DebugLogic : public SingleInstance<DebugLogic> {
 public:
  static constexpr std::size_t kLogEntries = 20;
  static constexpr float kLogSize = 30.0f;  // px per em

  bool overrideDevBuild = false;  // the overlay is wanted (set before activation)
  SceneObject* panel = nullptr;   // the button panel
  UIText* button_invincible = nullptr;
  UIText* button_smash = nullptr;
  UIText* button_poweruproll = nullptr;
  UIText* button_instantkill = nullptr;
  UIText* button_fps = nullptr;
  SceneObject* fpsObject = nullptr;
  std::string myLog;                   // the entries, concatenated
  std::deque<std::string> myLogQueue;  // at most kLogEntries
  bool showLog = false;
  bool showFPS = true;

  void ToggleDebugPanel();
  void ToggleLog();
  void ToggleInvinciblity();
  void ToggleSmash();
  void ToggleRoll();
  void ToggleInstantKill();
  void ToggleFPS();
  void GetCoins();
  void GetDistance();
  void HardResetData();
  void SoftResetData();
  void UpdateButtons();
  void HandleLog(const std::string& logString, const std::string& stackTrace, LogType type);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnGui(GuiContext& gui) override;

 private:
  void ResetData(bool playedTutorial);
  int logHook = -1;
  bool heardStartUp = false;  // the messages before it first listened are queued
};

}  // namespace quobble
