#include "platform/ui/UIDump.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGraphic.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace quobble {
namespace {

std::string PathOf(const RectTransform& rt, const Canvas& canvas) {
  std::string path = rt.Object().Name();
  for (const Transform* p = rt.GetTransform().Parent(); p && p != &canvas.GetTransform();
       p = p->Parent())
    path = p->Owner().Name() + "/" + path;
  return canvas.Object().Name() + "/" + path;
}

nlohmann::json Entry(const std::string& path, const char* kind, const UIRect& r,
                     const UIScreen& screen, float alpha) {
  return {{"path", path},
          {"kind", kind},
          {"rect", {r.min.x, float(screen.height) - r.max.y, r.Size().x, r.Size().y}},
          {"alpha", Clamp01(alpha)}};
}

// The font a text asks for, or the one an empty name stands for.
std::string FontName(TextLayout* layout, const std::string& font) {
  if (!font.empty() || !layout) return font;
  const FontFace* face = layout->Fonts().Default();
  return face ? face->Name() : std::string();
}

nlohmann::json ColorOf(Color c) { return {c.r, c.g, c.b, c.a}; }

// Screen pixels per canvas unit of the element, along its vertical axis (a
// text's em runs along it).
float VerticalScale(const RectTransform& rt) {
  return std::hypot(rt.toScreen.ey.x, rt.toScreen.ey.y);
}

// Height of the ink of the text's first line, in the layout's units: from
// the lowest to the highest covered pixel of its glyphs (0 without glyphs).
float FirstLineInk(const LaidOutText& laid) {
  if (laid.lines.empty() || laid.lines.front().glyphCount == 0) return 0.0f;
  const LaidOutLine& line = laid.lines.front();
  float low = laid.glyphs[line.firstGlyph].min.y, high = laid.glyphs[line.firstGlyph].max.y;
  for (std::size_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
    low = std::min(low, laid.glyphs[i].min.y);
    high = std::max(high, laid.glyphs[i].max.y);
  }
  return high - low;
}

// What a reader checks size and contrast by: the em size and first line's
// ink height in screen pixels after autoSize, the colour, and the outline
// (colour and width in screen pixels) when there is one.
void AddTextLook(const UIText& t, const RectTransform& rt, nlohmann::json& e) {
  const float scale = VerticalScale(rt);
  e["font_size"] = t.DrawnSize() * scale;
  e["ink_height"] = FirstLineInk(t.Laid()) * scale;
  e["lines"] = t.Laid().lines.size();
  e["color"] = ColorOf(t.color);
  if (t.outlineWidth > 0.0f)
    e["outline"] = {{"color", ColorOf(t.outlineColor)},
                    {"width", std::clamp(t.outlineWidth, 0.0f, 0.2f) * t.DrawnSize() * scale}};
}

}  // namespace

void UIDump::LayOut(const Scene& scene, const UIScreen& screen) {
  std::vector<Canvas*> canvases;
  Canvas::LayoutAll(scene, screen, canvases);
  TextLayout* layout = dynamic_cast<TextLayout*>(scene.textLayout);
  if (!layout) return;
  for (const Canvas* canvas : canvases)
    canvas->Visit([&](RectTransform& rt) {
      if (const auto* t = rt.Object().GetComponent<UIText>(); t && t->Shown())
        t->EnsureLayout(*layout, rt.rect.Size());
    });
}

nlohmann::json UIDump::Build(const Scene& scene, const UIScreen& screen) {
  std::vector<Canvas*> canvases;
  Canvas::LayoutAll(scene, screen, canvases);
  TextLayout* layout = dynamic_cast<TextLayout*>(scene.textLayout);
  nlohmann::json elements = nlohmann::json::array();
  const UIRect full = screen.Full();
  for (const Canvas* canvas : canvases)
    canvas->Visit([&](RectTransform& rt) {
      const UIRect bounds = rt.ScreenBounds();
      if (!bounds.Overlaps(full)) return;
      for (const auto& component : rt.Object().Components()) {
        if (const auto* g = dynamic_cast<const UIGraphic*>(component.get()); g && g->Shown()) {
          nlohmann::json e = Entry(PathOf(rt, *canvas), g->Kind(), bounds, screen, g->Alpha());
          e["color"] = ColorOf(g->color);
          if (const auto* image = dynamic_cast<const UIImage*>(g)) {
            e["sprite"] = image->sprite;
            if (image->preserveAspect) e["preserve_aspect"] = true;
          }
          if (const auto* t = dynamic_cast<const UIText*>(g)) {
            if (t->Text().empty()) continue;
            // Headless runs draw nothing: the dump lays the text out itself.
            if (layout) t->EnsureLayout(*layout, rt.rect.Size());
            e["text"] = t->Text();
            e["font"] = FontName(layout, t->font);
            e["missing_glyphs"] = t->MissingGlyphs();
            AddTextLook(*t, rt, e);
            const UIRect block = rt.toScreen.Bounds(t->BlockRect());
            e["text_rect"] = {block.min.x, float(screen.height) - block.max.y, block.Size().x,
                              block.Size().y};
          }
          elements.push_back(std::move(e));
        }
        const auto* b = dynamic_cast<const UIButton*>(component.get());
        if (b && b->IsActiveAndEnabled() && b->targetGraphic && b->targetGraphic->Shown())
          elements.push_back(
              Entry(PathOf(rt, *canvas), "button", bounds, screen, b->targetGraphic->Alpha()));
      }
    });
  return {{"screen", {{"width", screen.width}, {"height", screen.height}}},
          {"safe_area",
           {screen.safeArea.min.x, float(screen.height) - screen.safeArea.max.y,
            screen.safeArea.Size().x, screen.safeArea.Size().y}},
          {"elements", elements}};
}

}  // namespace quobble
