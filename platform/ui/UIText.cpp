#include "platform/ui/UIText.h"

#include <algorithm>
#include <cstring>

#include "platform/render/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIDrawContext.h"

namespace quobble {
namespace {

// Capitals sit centred on the middle of a line when its baseline lies this far
// below it (em).
constexpr float kBaselineDrop = 0.36f;
constexpr float kLineHeight = 1.2f;  // em

std::uint64_t Bits(float f) {
  std::uint32_t u = 0;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

Rgba8 Tint(Color c, float alpha) {
  c.a = Clamp01(alpha);
  return Image::ToRgba8(c);
}

}  // namespace

void UIText::SetText(const std::string& value) {
  if (value == text) return;
  text = value;
  ++revision;
}

// The key changes with the string, the sizes, the outline and the rectangle's width.
void UIText::EnsureLayout(GlyphSource& glyphs, float rectWidth) const {
  const std::uint64_t key = (revision * 1000003u) ^ (Bits(fontSize) << 1) ^
                            (Bits(rectWidth) << 17) ^ (Bits(minSize) << 29) ^ (Bits(maxSize) << 7) ^
                            (Bits(outlineWidth) << 23) ^ (autoSize ? 0x9e37u : 0u);
  if (key == layoutKey) return;
  layoutKey = key;
  glyphQuads.clear();
  outlineQuads.clear();
  advance = glyphs.Layout(text, font, 0.0f, glyphQuads);
  missingGlyphs = glyphs.MissingGlyphs();
  const float outline = std::clamp(outlineWidth, 0.0f, 0.2f);
  if (outline > 0.0f) glyphs.Layout(text, font, outline, outlineQuads);
  drawnSize = fontSize;
  if (autoSize && advance > 0.0f)
    drawnSize = std::clamp(rectWidth / (advance + 2.0f * outline), minSize, maxSize);
}

void UIText::Emit(UIDrawContext& context) const {
  const RectTransform* rt = Rect();
  if (!rt || !context.glyphs || text.empty()) return;
  EnsureLayout(*context.glyphs, rt->rect.Size().x);
  const float size = autoSize ? std::min(drawnSize, rt->rect.Size().y / kLineHeight) : drawnSize;
  const UIRect& r = rt->rect;
  const float width = advance * size;
  const float x = horizontal == UIHorizontal::Left    ? r.min.x
                  : horizontal == UIHorizontal::Right ? r.max.x - width
                                                      : r.Center().x - width * 0.5f;
  const float y = vertical == UIVertical::Top      ? r.max.y - size * (1.0f - kBaselineDrop + 0.14f)
                  : vertical == UIVertical::Bottom ? r.min.y + size * 0.24f
                                                   : r.Center().y - size * kBaselineDrop;
  auto emit = [&](const std::vector<GlyphQuad>& quads, Rgba8 c) {
    for (const GlyphQuad& g : quads) {
      const Vec2 lo = Vec2{x, y} + g.min * size;
      const Vec2 hi = Vec2{x, y} + g.max * size;
      const DrawVertex quad[4] = {{rt->toScreen.Apply(lo), {g.uvMin.x, g.uvMax.y}, c},
                                  {rt->toScreen.Apply({hi.x, lo.y}), g.uvMax, c},
                                  {rt->toScreen.Apply(hi), {g.uvMax.x, g.uvMin.y}, c},
                                  {rt->toScreen.Apply({lo.x, hi.y}), g.uvMin, c}};
      context.Quad(kGlyphTexture, quad, invertedMask);
    }
  };
  // The outline's alpha follows the text's, so a fading text fades whole.
  if (!outlineQuads.empty()) emit(outlineQuads, Tint(outlineColor, outlineColor.a * color.a));
  emit(glyphQuads, Tint(color, color.a));
}

}  // namespace quobble
