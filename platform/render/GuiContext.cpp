#include "platform/render/GuiContext.h"

namespace quobble {

void GuiContext::Clear() {
  commands.clear();
  labelCount = 0;
}

void GuiContext::Rect(Vec2 min, Vec2 max, Color color) {
  Command c;
  c.a = min;
  c.b = max;
  c.style.color = color;
  commands.push_back(c);
}

void GuiContext::Label(std::string_view text, Vec2 position, const DrawTextStyle& style) {
  if (labelCount == labels.size()) labels.emplace_back();
  labels[labelCount].assign(text);
  Command c;
  c.label = true;
  c.a = position;
  c.style = style;
  c.text = labelCount++;
  commands.push_back(c);
}

void GuiContext::Emit(DrawContext& context) const {
  for (const Command& c : commands) {
    if (c.label) {
      context.Text(labels[c.text], DrawTransform{c.a}, c.style);
      continue;
    }
    const Vec2 uv = context.WhiteUv();
    const Rgba8 color = Image::ToRgba8(c.style.color);
    const DrawVertex quad[4] = {{c.a, uv, color},
                                {{c.b.x, c.a.y}, uv, color},
                                {c.b, uv, color},
                                {{c.a.x, c.b.y}, uv, color}};
    context.Use(kAtlasTexture);
    context.Quad(quad);
  }
}

}  // namespace quobble
