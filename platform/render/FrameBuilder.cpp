#include "platform/render/FrameBuilder.h"

#include <algorithm>

#include "platform/Scene.h"
#include "platform/render/GuiContext.h"
#include "platform/render/RendererComponent.h"

namespace quobble {

FrameBuilder::FrameBuilder(const ArtSet& artSet, GlyphSource* glyphSource)
    : art(artSet), glyphs(glyphSource) {
  for (const auto& [name, image] : art.materialTextures) {
    materialIds[name] = kFirstMaterial + TextureId(materialNames.size());
    materialNames.push_back(name);
  }
}

TextureId FrameBuilder::MaterialTexture(const std::string& material) const {
  const auto it = materialIds.find(material);
  return it == materialIds.end() ? kAtlasTexture : it->second;
}

void FrameBuilder::SetViews(const Camera& camera, const Screen& pixels, DrawList& out) {
  const DrawView world{camera.GetTransform().Position().XY(),
                       {camera.HalfWidth(), camera.HalfHeight()},
                       camera.GetTransform().Rotation()};
  const DrawView screen = DrawView::Pixels(float(pixels.width), float(pixels.height));
  for (std::size_t i = 0; i < kDrawPassCount; ++i) {
    const bool inWorld = DrawPassId(i) == DrawPassId::World || DrawPassId(i) == DrawPassId::WorldUi;
    out.passes[i].view = inWorld ? world : screen;
    // The margin is a world unit in the world and as many pixels on the screen.
    const float margin =
        inWorld ? kCullMargin : kCullMargin * float(pixels.height) / (2.0f * camera.HalfHeight());
    out.passes[i].view.Bounds(margin, views[i].min, views[i].max);
  }
}

void FrameBuilder::Gather(const Scene& scene, const DrawContext& context) {
  items.clear();
  std::size_t sequence = 0;
  // The live components rather than every object: the pools keep thousands
  // of parked objects, and visiting each cost a third of a millisecond.
  for (const Component* component : scene.LiveComponents()) {
    const auto* r = dynamic_cast<const RendererComponent*>(component);
    if (!r || !r->IsActiveAndEnabled()) continue;
    const DrawTransform local = DrawTransform::Of(r->GetTransform());
    const std::optional<DrawBox> box = r->Bounds(local);
    if (box && !box->Overlaps(views[std::size_t(r->pass)])) continue;
    items.push_back({r->pass, r->GetTransform().Position().z, r->sortingOrder,
                     r->SortTexture(context), sequence++, r, local});
  }
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.pass != b.pass) return a.pass < b.pass;
    if (a.z != b.z) return a.z > b.z;  // far first: the camera looks along +z
    if (a.order != b.order) return a.order < b.order;
    if (a.texture != b.texture) return a.texture < b.texture;
    return a.sequence < b.sequence;
  });
}

void FrameBuilder::Build(const Scene& scene, const Camera& camera, DrawList& out) {
  out.Clear();
  SetViews(camera, scene.screen, out);
  DrawContext context(art, glyphs, materialIds, glyphQuads, out);
  Gather(scene, context);
  for (const Item& item : items) {
    out.Begin(item.pass);
    context.SetLocal(item.local);
    context.SetView(views[std::size_t(item.pass)]);
    item.component->Emit(context);
  }
  out.Begin(DrawPassId::Overlay);
  context.SetLocal({});
  scene.gui.Emit(context);
}

}  // namespace quobble
