#pragma once
// A small animation controller for a UI element: named states, each a scale
// curve and an alpha curve over time (s, scaled), applied to the object's
// local scale and to an image's alpha. Play restarts a state from its start;
// the last key holds when a state ends.

#include <map>
#include <string>

#include "platform/AnimationCurve.h"
#include "platform/Component.h"

namespace quobble {

class UIGraphic;

class UIStateAnimator : public Component {
 public:
  struct State {
    AnimationCurve scale;  // factor on the scale taken on creation
    AnimationCurve alpha;  // empty: the graphic's alpha is left alone
  };

  std::map<std::string, State, std::less<>> states;  // authored
  UIGraphic* graphic = nullptr;                      // whose alpha the states set

  void Play(const std::string& state);
  const std::string& CurrentState() const { return current; }

  void OnCreate() override;
  void Update() override;

 private:
  void Apply();

  std::string current;
  const State* playing = nullptr;
  float time = 0.0f;  // s into the state
  Vec3 baseScale{1.0f, 1.0f, 1.0f};
};

}  // namespace quobble
