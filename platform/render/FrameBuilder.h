#pragma once
// Turns the scene's live drawing components and its recorded GUI into a
// DrawList. Each pass gets its view: World and WorldUi the main camera's (world
// units), ScreenUi and Overlay the screen's pixels. Items whose Bounds miss
// their pass's view (plus kCullMargin) are left out; the rest are ordered by
// pass, far to near by z, then by sortingOrder, then by SortTexture (so that
// equal depths never alternate between textures), then in creation order, and
// emitted in that order; neighbours that share a texture merge into one batch.
// Every vertex is transformed to its pass's space here, so the number of
// batches depends on how textures alternate in depth, not on how many objects
// are visible. The GUI that OnGui recorded (Scene::Gui) is emitted last, into
// the Overlay pass.
//
// The builder knows no kind of drawing component: each emits itself (see
// platform/render/RendererComponent.h).

#include <map>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/render/ArtBaker.h"
#include "platform/render/DrawContext.h"
#include "platform/render/DrawList.h"
#include "platform/render/GlyphSource.h"

namespace quobble {

class Scene;
class RendererComponent;

class FrameBuilder {
 public:
  static constexpr float kCullMargin = 1.0f;  // world units around the view that still draw

  // `glyphs` may be null: text is then skipped.
  FrameBuilder(const ArtSet& artSet, GlyphSource* glyphSource);

  // The frame of `scene` as `camera` sees it on the scene's screen.
  void Build(const Scene& scene, const Camera& camera, DrawList& out);
  // Texture of a material name: its baked texture, or the atlas (drawn white).
  TextureId MaterialTexture(const std::string& material) const;
  // Material names in TextureId order from kFirstMaterial.
  const std::vector<std::string>& MaterialNames() const { return materialNames; }

 private:
  struct Item {
    DrawPassId pass;
    float z;
    int order;
    TextureId texture;
    std::size_t sequence;
    const RendererComponent* component;
    DrawTransform local;
  };

  void SetViews(const Camera& camera, const Screen& pixels, DrawList& out);
  void Gather(const Scene& scene, const DrawContext& context);

  const ArtSet& art;
  GlyphSource* glyphs;
  std::map<std::string, TextureId> materialIds;
  std::vector<std::string> materialNames;
  std::array<DrawBox, kDrawPassCount> views;  // what each pass shows, grown by the margin
  std::vector<Item> items;                    // reused every frame
  std::vector<GlyphQuad> glyphQuads;          // reused every frame
};

}  // namespace quobble
