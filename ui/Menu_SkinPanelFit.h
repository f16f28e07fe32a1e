#pragma once
// Sizes the skin panel to the screen's shape. On a wide screen it keeps its
// authored size and place right of the skin sub-panel, cards in three rows.
// On a tall screen, where there is room for it under the sub-panel in the
// middle of the screen, it spans the safe area's width at the bottom, as high
// as its cards need in `tallRows` rows. Canvas units throughout; checked
// every frame, so a turned or resized screen is followed. Changes no more
// than floats.

#include "platform/Component.h"
#include "platform/Math.h"

namespace quobble {

class Menu_SkinCarousel;
class RectTransform;
class UI_AnimatedBlock;

class Menu_SkinPanelFit : public Component {
 public:
  Vec2 wideSize{1740.0f, 600.0f};
  Vec2 widePosition{300.0f, 340.0f};  // from the safe area's bottom centre
  int wideRows = 3;
  int tallRows = 5;
  float margin = 40.0f;                // from the safe area's edges
  float middleClearance = 300.0f;      // kept free below the screen's middle (the sub-panel)
  float containerShare = 0.75f;        // of the wide panel's height the cards' container takes
  float containerInset = 30.0f;        // the container's margin inside the panel
  float tallHeadroom = 170.0f;         // over the tall panel's container: the owned count
  RectTransform* container = nullptr;  // the cards' container, stretched inside the panel
  Menu_SkinCarousel* carousel = nullptr;
  UI_AnimatedBlock* block = nullptr;

  void Update() override;

 private:
  // The panel's size and place across the bottom of a safe area of `safe`
  // canvas units; false when that does not fit under the sub-panel.
  bool TallLayout(Vec2 safe, int cards, Vec2& size, Vec2& position) const;

  // Last applied: after the first frame's layout (which also tells the block
  // where it slides to, whatever the assembly left there), the panel and the
  // block are changed only when the layout changes.
  Vec2 placedSize, placedPosition;
  bool placed = false;
};

}  // namespace quobble
