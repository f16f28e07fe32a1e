#include "platform/ui/UIDrawBuilder.h"

#include "platform/Scene.h"
#include "platform/render/Image.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIDrawContext.h"
#include "platform/ui/UIGraphic.h"
#include "platform/ui/UIImmediate.h"
#include "platform/ui/UIMask.h"

namespace quobble {

void UIDrawBuilder::Build(const Scene& scene, const UIScreen& screen, DrawList& out) {
  Canvas::LayoutAll(scene, screen, canvases);
  out.Begin(DrawPassId::ScreenUi);
  out.Pass(DrawPassId::ScreenUi).view = DrawView::Pixels(float(screen.width), float(screen.height));
  for (const Canvas* canvas : canvases) DrawCanvas(*canvas, out);
  out.Begin(DrawPassId::Overlay);
  out.Pass(DrawPassId::Overlay).view = DrawView::Pixels(float(screen.width), float(screen.height));
  DrawImmediate(scene, out);
}

void UIDrawBuilder::DrawCanvas(const Canvas& canvas, DrawList& out) {
  UIDrawContext context{out, atlas, text, std::move(masks)};
  context.masks.clear();
  canvas.Visit([&context](RectTransform& rt) {
    if (const UIMask* mask = rt.GetComponent<UIMask>(); mask && mask->IsActiveAndEnabled())
      context.masks.push_back(rt.ScreenBounds());
  });
  for (int layer = 0; layer < 2; ++layer)
    canvas.Visit([&context, layer](RectTransform& rt) {
      for (const auto& component : rt.Object().Components())
        if (const auto* g = dynamic_cast<const UIGraphic*>(component.get());
            g && g->Shown() && g->DrawLayer() == layer)
          g->Emit(context);
    });
  masks = std::move(context.masks);
}

void UIDrawBuilder::DrawImmediate(const Scene& scene, DrawList& out) {
  UIImmediate* immediate = scene.FindFirst<UIImmediate>();
  if (!immediate || !text) return;
  out.Use(kGlyphTexture);
  for (std::size_t i = 0; i < immediate->Count(); ++i) {
    const UIImmediate::Label& l = immediate->Labels()[i];
    TextStyle style;
    style.pixelSize = l.size;
    style.alignment = TextAlignment::Left;
    text->Layout(l.text, style, immediateText);
    const Rgba8 c = Image::ToRgba8(l.color);
    // The first line's baseline at the label's position.
    const float ascent = immediateText.lines.empty() ? 0.0f : -immediateText.lines[0].baseline;
    const Vec2 origin = l.position + Vec2{0.0f, ascent};
    for (const LaidOutGlyph& g : immediateText.glyphs) {
      const Vec2 lo = origin + g.min, hi = origin + g.max;
      const DrawVertex quad[4] = {{lo, {g.uvMin.x, g.uvMax.y}, c},
                                  {{hi.x, lo.y}, g.uvMax, c},
                                  {hi, {g.uvMax.x, g.uvMin.y}, c},
                                  {{lo.x, hi.y}, g.uvMin, c}};
      out.Quad(quad);
    }
  }
  immediate->Clear();
}

}  // namespace quobble
