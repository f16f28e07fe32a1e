#pragma once
// A hold button of the HUD (left: decelerate, right: accelerate). While a
// pointer holds it, it reports its input to the input manager every frame.
// Its picture and hint text brighten (fadeInValue per real second) while its
// input is active in a run and fade (fadeOutValue) otherwise, up to maxAlpha;
// flash(n) shows the hint text and flashes n times.

#include <string>

#include "core/InputManager.h"
#include "platform/Component.h"

namespace quobble {

class UIText;
class UIImage;

class ButtonLogic : public Component {
 public:
  static constexpr float fadeOutValue = 4.0f;   // alpha per real second
  static constexpr float fadeInValue = 8.0f;    // alpha per real second
  static constexpr float flashValue = 6.0f;     // alpha per real second
  static constexpr float flashHoldTime = 0.1f;  // s, scaled

  buttonType btType = buttonType::accelerate;
  UIText* myText = nullptr;    // found among the children on creation
  UIImage* myImage = nullptr;  // set in the scene, else found among the children
  float maxAlpha = 0.8f;

  void flash(int flashCount);
  void showText();
  void hideText();
  void SetText(const std::string& text);
  void SetSprite(const std::string& sprite);
  void setAlpha(float value);
  void increaseAlpha(float value);
  void decreaseAlpha(float value);
  void InitText();
  void OnButtonPressed(buttonType bt);
  void PointerDown(int pointer);
  void PointerUp(int pointer);

  bool IsPressed() const { return isPressed; }
  bool IsFlashing() const { return isFlashing; }
  float Alpha() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Routine FlashRoutine(int flashCount);

  bool isPressed = false;
  bool isFlashing = false;
  int holders = 0;  // pointers down on the button
};

}  // namespace quobble
