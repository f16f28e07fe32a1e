#include "diagnostics/DebugLogic.h"

#include "core/GameManager.h"
#include "persistence/PlayerSave.h"
#include "platform/Scene.h"
#include "platform/render/GuiContext.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIText.h"

namespace quobble {
namespace {

constexpr int kAddedMedals = 10000;
constexpr float kAddedDistance = 10000.0f;  // m of in-run distance
constexpr Color kLogRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kLogMargin = 12.0f;  // px from the screen's left and top edges

void Label(UIText* text, bool on, const char* whenOn, const char* whenOff) {
  if (text) text->SetText(on ? whenOn : whenOff);
}

}  // namespace

// Without the overlay wanted nothing of it is drawn, hit or listened to.
void DebugLogic::OnCreate() {
  if (panel) panel->SetActive(false);
  if (Canvas* canvas = GetComponent<Canvas>()) canvas->SetEnabled(overrideDevBuild);
}

void DebugLogic::OnEnable() {
  if (fpsObject) fpsObject->SetActive(overrideDevBuild && showFPS);
  if (!overrideDevBuild) return;
  const auto hear = [this](LogType type, const std::string& message) {
    HandleLog(message, std::string(), type);
  };
  // The scene's start-up wrote its messages before the overlay came alive.
  if (!heardStartUp) Log::ReplayRecent(hear);
  heardStartUp = true;
  logHook = Log::AddHook(hear);
  UpdateButtons();
}

void DebugLogic::OnDisable() {
  if (logHook >= 0) Log::RemoveHook(logHook);
  logHook = -1;
}

void DebugLogic::HandleLog(const std::string& logString, const std::string& stackTrace,
                           LogType type) {
  myLogQueue.push_back("\n [" + std::string(LogTypeName(type)) + "] : " + logString);
  if (type == LogType::Exception) myLogQueue.push_back("\n" + stackTrace);
  while (myLogQueue.size() > kLogEntries) myLogQueue.pop_front();
  myLog.clear();
  for (const std::string& entry : myLogQueue) myLog += entry;
}

// One label per entry (each begins with its line break), top down.
void DebugLogic::OnGui(GuiContext& gui) {
  if (!showLog || !overrideDevBuild) return;
  DrawTextStyle style;
  style.size = kLogSize;
  style.alignment = TextAlignment::Left;
  style.color = kLogRed;
  const float top = float(GetScene().screen.height) - kLogMargin - kLogSize;
  float y = top;
  for (const std::string& entry : myLogQueue) {
    gui.Label(std::string_view(entry).substr(1), {kLogMargin, y}, style);
    y -= kLogSize * 1.2f;
  }
}

void DebugLogic::ToggleDebugPanel() {
  if (panel) panel->SetActive(!panel->ActiveSelf());
  UpdateButtons();
}

void DebugLogic::ToggleLog() { showLog = !showLog; }

void DebugLogic::ToggleInvinciblity() {
  if (GameManager* director = GameManager::Instance()) director->Invincible = !director->Invincible;
  UpdateButtons();
}

void DebugLogic::ToggleSmash() {
  if (GameManager* director = GameManager::Instance()) director->PauseSmash = !director->PauseSmash;
  UpdateButtons();
}

void DebugLogic::ToggleRoll() {
  if (GameManager* director = GameManager::Instance()) director->FixedRoll = !director->FixedRoll;
  UpdateButtons();
}

void DebugLogic::ToggleInstantKill() {
  if (GameManager* director = GameManager::Instance())
    director->InstantKill = !director->InstantKill;
  UpdateButtons();
}

void DebugLogic::ToggleFPS() {
  showFPS = !showFPS;
  if (fpsObject) fpsObject->SetActive(overrideDevBuild && showFPS);
  UpdateButtons();
}

void DebugLogic::GetCoins() {
  if (GameManager* director = GameManager::Instance())
    PlayerSave::Increase(director->currentPlayerSave.coins, kAddedMedals);
}

void DebugLogic::GetDistance() {
  if (GameManager* director = GameManager::Instance())
    PlayerSave::Increase(director->currentPlayerSave.stat_dist_totalIngame, kAddedDistance);
}

void DebugLogic::HardResetData() { ResetData(false); }

void DebugLogic::SoftResetData() { ResetData(true); }

// A new record, saved, and the scene built again around it.
void DebugLogic::ResetData(bool playedTutorial) {
  GameManager* director = GameManager::Instance();
  if (!director) return;
  director->currentPlayerSave = PlayerSave();
  director->currentPlayerSave.playedTutorial = playedTutorial;
  director->Save();
  GetScene().Reload();
}

void DebugLogic::UpdateButtons() {
  const GameManager* director = GameManager::Instance();
  if (!director) return;
  Label(button_invincible, director->Invincible, "Invincible", "Not Invincible");
  Label(button_smash, director->PauseSmash, "Smashing Paused", "Can Smash");
  Label(button_poweruproll, director->FixedRoll, "Fixed Roll", "Random Roll");
  Label(button_instantkill, director->InstantKill, "Instant Death", "Normal Death");
  Label(button_fps, showFPS, "FPS Shown", "FPS Hidden");
}

}  // namespace quobble
