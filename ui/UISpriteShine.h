#pragma once
// A flash of added colour on an image: Shine() lights it with shiningColor for
// shiningDuration (or fades it out when gradual), once or repeated every
// repeatInterval until Reset. A shine asked for while one runs is ignored.
// The image gets its own copy of its material, whose "_AdditiveColor" the
// flash sets.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/Material.h"

namespace quobble {

class UIImage;

class UISpriteShine : public Component {
 public:
  struct Param {
    bool gradual = false;
    bool doRepeat = false;
    float repeatInterval = 1.0f;  // s
    Param() = default;
    explicit Param(bool repeat) : doRepeat(repeat) {}
    Param(bool repeat, bool fade) : gradual(fade), doRepeat(repeat) {}
  };

  Color shiningColor{1.0f, 1.0f, 1.0f, 0.5f};
  float shiningDuration = 0.1f;  // s
  Param defaultParam;

  void Shine() { Shine(defaultParam); }
  void Shine(Param param);
  void Reset();
  bool IsShining() const { return isShining; }
  Color AdditiveColor() const { return spriteMat.GetColor(kAdditiveColor); }

  void OnCreate() override;
  void OnDisable() override { Reset(); }

 private:
  static constexpr const char* kAdditiveColor = "_AdditiveColor";
  Routine ShineRoutine(Param param);
  void SetAdditive(Color c);

  UIImage* image = nullptr;
  Material spriteMat{"sprite_additive"};
  bool isShining = false;
};

}  // namespace quobble
