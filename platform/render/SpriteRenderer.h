#pragma once
// Draws a named sprite centred on its object, size in world units.

#include <string>

#include "platform/Math.h"
#include "platform/render/RendererComponent.h"

namespace quobble {

class SpriteRenderer : public RendererComponent {
 public:
  // Room for any sprite name, so that a pooled sprite shown with another
  // picture during play does not allocate.
  SpriteRenderer() { sprite.reserve(31); }

  std::string sprite;     // name in the sprite atlas
  Vec2 size{1.0f, 1.0f};  // world units
  Color color{};
  bool flipX = false;
  bool flipY = false;  // upside down (the crush marker on a ceiling block)

  std::optional<DrawBox> Bounds(const DrawTransform& local) const override;
  void Emit(DrawContext& context) const override;
};

}  // namespace quobble
