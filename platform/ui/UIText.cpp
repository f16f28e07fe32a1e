#include "platform/ui/UIText.h"

#include <algorithm>
#include <cstring>

#include "platform/render/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIDrawContext.h"

namespace quobble {
namespace {

constexpr int kFitSteps = 4;  // layouts autoSize tries at most

std::uint64_t Bits(float f) {
  std::uint32_t u = 0;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

Rgba8 Tint(Color c, float alpha) {
  c.a = Clamp01(alpha);
  return Image::ToRgba8(c);
}

TextAlignment AlignmentOf(UIHorizontal h) {
  return h == UIHorizontal::Left    ? TextAlignment::Left
         : h == UIHorizontal::Right ? TextAlignment::Right
                                    : TextAlignment::Center;
}

}  // namespace

void UIText::SetText(const std::string& value) {
  if (value == text) return;
  text = value;
  ++revision;
}

TextStyle UIText::Style(float size, Vec2 box, float outline) const {
  TextStyle style;
  style.font = font;
  style.pixelSize = size;
  style.maxWidth = wrap ? box.x : 0.0f;
  style.alignment = AlignmentOf(horizontal);
  style.outline = outline;
  style.fontStyle = fontStyle;
  return style;
}

std::uint64_t UIText::LayoutKey(Vec2 size) const {
  std::uint64_t key = revision * 0x9e3779b97f4a7c15ull;
  for (float f : {fontSize, minSize, maxSize, outlineWidth, size.x, size.y})
    key = (key ^ Bits(f)) * 0x100000001b3ull;
  return key ^ (autoSize ? 1u : 0u) ^ (wrap ? 2u : 0u) ^ (std::uint64_t(horizontal) << 2) ^
         (std::uint64_t(fontStyle) << 4);
}

// autoSize starts at maxSize and shrinks by the overflow, a few times at most,
// as a wrapped text's lines change with its size.
void UIText::EnsureLayout(TextLayout& layout, Vec2 size) const {
  const std::uint64_t key = LayoutKey(size) ^ std::uint64_t(font.size()) << 40;
  if (key == layoutKey) return;
  layoutKey = key;
  drawnSize = autoSize ? std::max(maxSize, minSize) : fontSize;
  for (int step = 0; step < kFitSteps; ++step) {
    layout.Layout(text, Style(drawnSize, size, 0.0f), laidOut);
    if (!autoSize || drawnSize <= minSize) break;
    const float fitX = wrap || laidOut.width <= 0.0f ? 1.0f : size.x / laidOut.width;
    const float fitY = laidOut.height <= 0.0f ? 1.0f : size.y / laidOut.height;
    const float fit = std::min(fitX, fitY);
    if (fit >= 1.0f) break;
    drawnSize = std::max(minSize, drawnSize * fit * 0.98f);
  }
  const float outline = std::clamp(outlineWidth, 0.0f, 0.2f);
  if (outline > 0.0f)
    layout.Layout(text, Style(drawnSize, size, outline), outlineOut);
  else
    outlineOut.glyphs.clear();
}

// The top left of a block `width` wide in `r`: lines were aligned in the
// rectangle's width when wrapped, in the block's own width otherwise.
Vec2 UIText::BlockOrigin(const UIRect& r, float width) const {
  const float left = horizontal == UIHorizontal::Left    ? r.min.x
                     : horizontal == UIHorizontal::Right ? r.max.x - width
                                                         : r.Center().x - width * 0.5f;
  const float top = vertical == UIVertical::Top      ? r.max.y
                    : vertical == UIVertical::Bottom ? r.min.y + laidOut.height
                                                     : r.Center().y + laidOut.height * 0.5f;
  return {left, top};
}

UIRect UIText::BlockRect() const {
  const RectTransform* rt = Rect();
  if (!rt) return {};
  const Vec2 origin = BlockOrigin(rt->rect, laidOut.width);
  return {{origin.x, origin.y - laidOut.height}, {origin.x + laidOut.width, origin.y}};
}

bool UIText::ScreenBlock(UIRect& out) const {
  const RectTransform* rt = Rect();
  if (!rt || !rt->laidOut || text.empty()) return false;
  out = rt->toScreen.Bounds(BlockRect());
  return true;
}

void UIText::Emit(UIDrawContext& context) const {
  const RectTransform* rt = Rect();
  if (!rt || !context.text || text.empty()) return;
  EnsureLayout(*context.text, rt->rect.Size());
  const Vec2 origin = BlockOrigin(rt->rect, wrap ? rt->rect.Size().x : laidOut.width);
  auto emit = [&](const LaidOutText& laid, Rgba8 c) {
    for (const LaidOutGlyph& g : laid.glyphs) {
      const Vec2 lo = origin + g.min, hi = origin + g.max;
      const DrawVertex quad[4] = {{rt->toScreen.Apply(lo), {g.uvMin.x, g.uvMax.y}, c},
                                  {rt->toScreen.Apply({hi.x, lo.y}), g.uvMax, c},
                                  {rt->toScreen.Apply(hi), {g.uvMax.x, g.uvMin.y}, c},
                                  {rt->toScreen.Apply({lo.x, hi.y}), g.uvMin, c}};
      context.Quad(kGlyphTexture, quad, invertedMask);
    }
  };
  // The outline's alpha follows the text's, so a fading text fades whole.
  emit(outlineOut, Tint(outlineColor, outlineColor.a * color.a));
  emit(laidOut, Tint(color, color.a));
}

}  // namespace quobble
