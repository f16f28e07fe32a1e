#pragma once
// A one-line world-space label, centred on its object by default.

#include <string>

#include "platform/Math.h"
#include "platform/TextAlignment.h"
#include "platform/render/RendererComponent.h"

namespace quobble {

class TextRenderer : public RendererComponent {
 public:
  std::string text;       // UTF-8
  std::string font;       // a font of content/Fonts by file name; empty = the default font
  float fontSize = 0.5f;  // world units per em
  Color color{};
  Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  float outlineWidth = 0.0f;  // em, 0..0.2; 0 draws no outline
  TextAlignment alignment = TextAlignment::Center;

  TextureId SortTexture(const DrawContext&) const override { return kGlyphTexture; }
  void Emit(DrawContext& context) const override;  // few: never left out
};

}  // namespace quobble
