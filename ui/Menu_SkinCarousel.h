#pragma once
// The skin panel's carousel: one pooled Menu_SkinSelectButton per catalogue
// record, in catalogue order, laid out in rows of a horizontal strip inside
// the panel's container. While the panel is open the strip scrolls when it is
// wider than the container: by a drag and its fling (mouse or touch), by the
// mouse wheel and by the left and right arrow keys. It also holds the one
// button highlighted for buying.

#include <vector>

#include "platform/Component.h"
#include "platform/ObjectTemplate.h"

namespace quobble {

class Menu_SkinSelectButton;
class RectTransform;

class Menu_SkinCarousel : public Component {
 public:
  // The UI manager's carousel, or none (it lives in a panel that may be switched off).
  static Menu_SkinCarousel* Current();

  int rows = 3;
  float spacing = 12.0f;             // canvas units between buttons
  float cellAspect = 4.0f / 3.0f;    // a cell's width per its height
  float dragThreshold = 12.0f;       // px a press moves before it is a drag
  float decelerationRate = 0.135f;   // of the fling's speed left after one second
  float wheelStep = 120.0f;          // canvas units per wheel notch
  RectTransform* content = nullptr;  // the strip, a child of this container

  Menu_SkinSelectButton* highlightedButton = nullptr;

  // Spawns and binds one button per record (once).
  void Build(const ObjectTemplate* buttonTemplate);
  void RefreshButtons();
  Menu_SkinSelectButton* Button(std::size_t index) const;
  std::size_t Count() const { return buttons.size(); }
  // The press under way moved the strip: its release selects nothing.
  bool Dragged() const { return dragging; }
  float Scroll() const { return scroll; }  // canvas units the strip has moved left
  float MaxScroll() const;                 // 0 when the strip fits
  void SetScroll(float value);

  void Update() override;

 private:
  void Place();
  void FollowPointer(float dt);
  void ReadKeysAndWheel();
  float Columns() const;
  float CellWidth() const;
  float PixelsPerUnit() const;

  std::vector<Menu_SkinSelectButton*> buttons;
  float scroll = 0.0f;
  float velocity = 0.0f;  // canvas units per real second, the fling
  int pointerId = -1;     // the press followed, or -1
  float pressX = 0.0f;    // px where it went down
  float lastX = 0.0f;     // px last frame
  bool dragging = false;
  bool leftWasHeld = false;
  bool rightWasHeld = false;
};

}  // namespace quobble
