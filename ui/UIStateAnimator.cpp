#include "ui/UIStateAnimator.h"

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/UIGraphic.h"

namespace quobble {

void UIStateAnimator::OnCreate() { baseScale = GetTransform().LocalScale(); }

void UIStateAnimator::Play(const std::string& state) {
  const auto it = states.find(state);
  if (it == states.end()) {
    Log::Warning("UI animation state " + state + " is not authored on " + Object().Name());
    return;
  }
  current = state;
  playing = &it->second;
  time = 0.0f;
  Apply();
}

void UIStateAnimator::Update() {
  if (!playing) return;
  time += GetTime().deltaTime;
  Apply();
}

void UIStateAnimator::Apply() {
  const float s = playing->scale.Evaluate(time);
  GetTransform().SetLocalScale(baseScale * s);
  if (graphic && !playing->alpha.Keys().empty()) graphic->SetAlpha(playing->alpha.Evaluate(time));
}

}  // namespace quobble
