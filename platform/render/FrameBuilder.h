#pragma once
// Turns the scene's live renderers into a DrawList: gathers meshes, sprites,
// lines, trails, particles and labels inside the camera's view, orders them
// far to near by z, then by sortingOrder, then by texture (so that equal
// depths never alternate between textures), then in creation order; and
// merges neighbours that share a texture into one batch. Every vertex is transformed
// to world space here, so the number of batches depends on how textures
// alternate in depth, not on how many objects are visible.

#include <map>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/render/ArtBaker.h"
#include "platform/render/DrawList.h"
#include "platform/render/GlyphSource.h"

namespace quobble {

class Scene;
class MeshRenderer;
class SpriteRenderer;
class LineRenderer;
class TrailRenderer;
class ParticleSystem;
class TextRenderer;

class FrameBuilder {
 public:
  static constexpr float kCullMargin = 1.0f;  // world units around the view that still draw

  // `glyphs` may be null: labels are then skipped.
  FrameBuilder(const ArtSet& artSet, GlyphSource* glyphSource);

  void Build(const Scene& scene, const Camera& camera, DrawList& out);
  // Texture of a material name: its baked texture, or the atlas (drawn white).
  TextureId MaterialTexture(const std::string& material) const;
  // Material names in TextureId order from kFirstMaterial.
  const std::vector<std::string>& MaterialNames() const { return materialNames; }

 private:
  // A 2D affine map from an object's local space to the world.
  struct Affine {
    Vec2 origin, ex, ey;
    Vec2 Apply(Vec2 p) const { return origin + ex * p.x + ey * p.y; }
  };
  struct Item {
    float z;
    int order;
    TextureId texture;
    std::size_t sequence;
    const Component* component;
    Affine toWorld;
  };
  struct View {
    Vec2 min, max;
    bool Overlaps(Vec2 lo, Vec2 hi) const {
      return lo.x <= max.x && hi.x >= min.x && lo.y <= max.y && hi.y >= min.y;
    }
  };

  void Gather(const Scene& scene);
  void Emit(const Item& item, DrawList& out);
  void EmitMesh(const MeshRenderer& r, const Affine& m, DrawList& out);
  void EmitSprite(const SpriteRenderer& r, const Affine& m, DrawList& out);
  void EmitLine(const LineRenderer& r, const Affine& m, DrawList& out);
  void EmitTrail(const TrailRenderer& r, DrawList& out);
  void EmitParticles(const ParticleSystem& r, DrawList& out);
  void EmitText(const TextRenderer& r, const Affine& m, DrawList& out);
  void EmitGlyphs(const TextRenderer& r, const Affine& m, float grow, Rgba8 c, DrawList& out);
  void EmitSegment(Vec2 a, Vec2 b, float widthA, float widthB, Rgba8 ca, Rgba8 cb, DrawList& out);
  static Affine ToWorld(const Component& c);
  TextureId TextureOf(const Component& c) const;
  bool Visible(const Component& c, const Affine& m) const;

  const ArtSet& art;
  GlyphSource* glyphs;
  std::map<std::string, TextureId> materialIds;
  std::vector<std::string> materialNames;
  View view;
  std::vector<Item> items;            // reused every frame
  std::vector<GlyphQuad> glyphQuads;  // reused every frame
};

}  // namespace quobble
