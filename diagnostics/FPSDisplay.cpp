#include "diagnostics/FPSDisplay.h"

#include <cmath>

#include "core/GameManager.h"
#include "localization/MultilanguageManager.h"
#include "platform/TextFormat.h"
#include "platform/ui/UIText.h"

namespace quobble {

void FPSDisplay::Update() {
  const Time& time = GetTime();
  if (time.time - lastUpdateFrameTime <= frameUpdateTime) return;
  lastUpdateFrameTime = time.time;
  if (time.smoothDeltaTime == 0.0f || !fpsText) return;
  const GameManager* director = GameManager::Instance();
  const int fps = int(std::lround(1.0f / time.smoothDeltaTime));
  const int difficulty = director ? int(std::lround(director->CurrentDifficulty())) : 0;
  fpsText->SetText(TextFormat::Format(MultilanguageManager::CurrentCulture(),
                                      "FPS:{0},Diff:{1}      ", {fps, difficulty}));
}

}  // namespace quobble
