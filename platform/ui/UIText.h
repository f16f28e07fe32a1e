#pragma once
// A line of text in the element's rectangle: aligned in it, optionally
// outlined, and with autoSize shrunk (between minSize and maxSize) until it
// fits. The glyphs are laid out again only when the string, the size or the
// rectangle's width change; drawing an unchanged text allocates nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/FontStyle.h"
#include "platform/render/GlyphSource.h"
#include "platform/ui/UIGraphic.h"

namespace quobble {

enum class UIHorizontal { Left, Center, Right };
enum class UIVertical { Bottom, Middle, Top };

class UIText : public UIGraphic {
 public:
  std::string font = "display";  // a font of content/Fonts by file name; others draw the default
  FontStyle fontStyle = FontStyle::Bold;
  float fontSize = 60.0f;  // canvas units per em
  bool autoSize = false;
  float minSize = 20.0f;   // canvas units per em, the smallest autoSize shrinks to
  float maxSize = 120.0f;  // the largest it grows to
  UIHorizontal horizontal = UIHorizontal::Center;
  UIVertical vertical = UIVertical::Middle;
  bool wrap = false;  // Pending the text layout engine: lines are not broken yet
  Color outlineColor{0.17f, 0.18f, 0.26f, 1.0f};
  float outlineWidth = 0.0f;  // em, 0..0.2

  const std::string& Text() const { return text; }
  void SetText(const std::string& value);

  // Lays the text out with `glyphs` when it changed; the results below.
  void EnsureLayout(GlyphSource& glyphs, float rectWidth) const;
  float DrawnSize() const { return drawnSize; }  // canvas units per em after autoSize
  float Advance() const { return advance; }      // em
  int MissingGlyphs() const { return missingGlyphs; }
  const std::vector<GlyphQuad>& Glyphs() const { return glyphQuads; }
  const std::vector<GlyphQuad>& OutlineGlyphs() const { return outlineQuads; }

  const char* Kind() const override { return "text"; }
  void Emit(UIDrawContext& context) const override;
  int DrawLayer() const override { return 1; }

 private:
  std::string text;
  // The last layout: what it was made for, and its glyphs.
  mutable std::uint64_t layoutKey = 0;
  mutable std::vector<GlyphQuad> glyphQuads;
  mutable std::vector<GlyphQuad> outlineQuads;
  mutable float advance = 0.0f;
  mutable float drawnSize = 0.0f;
  mutable int missingGlyphs = 0;
  std::uint64_t revision = 1;  // changes with the string
};

}  // namespace quobble
