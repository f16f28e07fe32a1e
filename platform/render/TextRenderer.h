#pragma once
// A one-line world-space label, centred on its object by default.

#include <string>

#include "platform/FontStyle.h"
#include "platform/Math.h"
#include "platform/TextAlignment.h"
#include "platform/render/RendererComponent.h"

namespace quobble {

class TextRenderer : public RendererComponent {
 public:
  std::string text;  // UTF-8
  // World units per point of fontSize: sizes are whole points, as the
  // languages' size factors truncate them.
  static constexpr float kWorldUnitsPerPoint = 1.0f / 32.0f;

  std::string font;  // a font of content/Fonts by file name; empty = the default font
  FontStyle fontStyle = FontStyle::Bold;
  float fontSize = 16.0f;  // points per em
  Color color{};
  Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  float outlineWidth = 0.0f;  // em, 0..0.2; 0 draws no outline
  TextAlignment alignment = TextAlignment::Center;

  float WorldFontSize() const { return fontSize * kWorldUnitsPerPoint; }  // world units per em
};

}  // namespace quobble
