#pragma once
// Draws a named sprite centred on its object, size in world units.

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace quobble {

class SpriteRenderer : public Component {
 public:
  std::string sprite;     // name in the sprite atlas
  Vec2 size{1.0f, 1.0f};  // world units
  Color color{};
  bool flipX = false;
  bool flipY = false;  // upside down (the crush marker on a ceiling block)
  int sortingOrder = 0;
};

}  // namespace quobble
