#include "ui/UI_MenuFader.h"

#include "core/GameManager.h"
#include "localization/TextDatabase.h"
#include "platform/Scene.h"
#include "platform/ui/UIImage.h"

namespace quobble {

void UI_MenuFader::OnCreate() {
  if (!image) image = GetComponent<UIImage>();
  StartRoutine(FadeRoutine());
}

Routine UI_MenuFader::FadeRoutine() {
  if (!image) co_return;
  image->SetEnabled(true);
  image->color = {0.0f, 0.0f, 0.0f, 1.0f};
  co_await WaitWhile{[] {
    const TextDatabase* texts = TextDatabase::Instance();
    return !texts || !texts->IsLoaded();
  }};
  co_await WaitWhile{[] {
    const GameManager* director = GameManager::Instance();
    return !director || !director->Initialized();
  }};
  co_await WaitSeconds{holdDuration};
  for (float t = fadeInDuration; t > 0.0f;) {
    t -= GetTime().deltaTime;
    image->SetAlpha(std::max(0.0f, t / fadeInDuration));
    co_await NextFrame{};
  }
  image->SetEnabled(false);
}

}  // namespace quobble
