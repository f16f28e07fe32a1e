#include "platform/ui/UIDrawBuilder.h"

#include <algorithm>

#include "platform/Scene.h"
#include "platform/render/Image.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIClip.h"
#include "platform/ui/UIDrawContext.h"
#include "platform/ui/UIGraphic.h"
#include "platform/ui/UIImmediate.h"
#include "platform/ui/UIMask.h"

namespace quobble {
namespace {

// The intersection of the rectangles of every active UIClip on `rt` and
// above it, in screen pixels; false when none clips it.
bool ClipOf(const RectTransform& rt, UIRect& clip) {
  bool clipped = false;
  for (const Transform* t = &rt.GetTransform(); t; t = t->Parent()) {
    const UIClip* c = t->Owner().GetComponent<UIClip>();
    const RectTransform* area = c ? t->Owner().GetComponent<RectTransform>() : nullptr;
    if (!area || !c->IsActiveAndEnabled()) continue;
    const UIRect r = area->ScreenBounds();
    if (!clipped) {
      clip = r;
    } else {
      clip.min = {std::max(clip.min.x, r.min.x), std::max(clip.min.y, r.min.y)};
      clip.max = {std::min(clip.max.x, r.max.x), std::min(clip.max.y, r.max.y)};
    }
    clipped = true;
  }
  return clipped;
}

}  // namespace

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
      bool placed = false;  // the clip is looked up once per element with a graphic
      for (const auto& component : rt.Object().Components())
        if (const auto* g = dynamic_cast<const UIGraphic*>(component.get());
            g && g->Shown() && g->DrawLayer() == layer) {
          if (!placed) context.clipped = ClipOf(rt, context.clip);
          placed = true;
          g->Emit(context);
        }
    });
  context.clipped = false;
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
