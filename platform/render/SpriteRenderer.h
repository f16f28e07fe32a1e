#pragma once
// Draws a named sprite centred on its object, size in world units.

#include <string>

#include "platform/Math.h"
#include "platform/render/RendererComponent.h"

namespace quobble {

class SpriteRenderer : public RendererComponent {
 public:
  std::string sprite;     // name in the sprite atlas
  Vec2 size{1.0f, 1.0f};  // world units
  Color color{};
  bool flipX = false;
  bool flipY = false;  // upside down (the crush marker on a ceiling block)

  std::optional<DrawBox> Bounds(const DrawTransform& local) const override;
  void Emit(DrawContext& context) const override;
};

}  // namespace quobble
