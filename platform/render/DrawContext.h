#pragma once
// What a drawing component writes its geometry through (see
// RendererComponent::Emit): the art to look sprites and materials up in, the
// glyphs for text, the map from its object's local space to its pass's space,
// and the frame's DrawList with helpers for quads, segments and text.

#include <map>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/TextAlignment.h"
#include "platform/render/ArtBaker.h"
#include "platform/render/DrawList.h"
#include "platform/render/GlyphSource.h"

namespace quobble {

class Transform;

// A 2D affine map from an object's local space to the space of its pass.
struct DrawTransform {
  Vec2 origin;
  Vec2 ex{1.0f, 0.0f};  // image of the local x axis
  Vec2 ey{0.0f, 1.0f};  // image of the local y axis

  Vec2 Apply(Vec2 p) const { return origin + ex * p.x + ey * p.y; }
  static DrawTransform Of(const Transform& t);
};

// An upright box in a pass's space.
struct DrawBox {
  Vec2 min, max;
  bool Overlaps(const DrawBox& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
  }
};

struct DrawTextStyle {
  const std::string* font = nullptr;  // a font of the glyph source by name; none: the default
  float size = 0.5f;                  // units of the pass (world units or pixels) per em
  TextAlignment alignment = TextAlignment::Center;
  Color color{};
  Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  float outlineWidth = 0.0f;  // em, 0..0.2; 0 draws no outline
};

class DrawContext {
 public:
  DrawContext(const ArtSet& artSet, GlyphSource* glyphSource,
              const std::map<std::string, TextureId>& materialIds, std::vector<GlyphQuad>& scratch,
              DrawList& list)
      : art(artSet),
        glyphs(glyphSource),
        materials(materialIds),
        glyphScratch(scratch),
        out(list) {}

  // Art.
  const SpriteRegion& Sprite(const std::string& name) const { return art.atlas.Get(name); }
  Vec2 WhiteUv() const { return art.atlas.Get("white").uvMin; }
  // The baked texture of a material name, or the atlas (drawn white).
  TextureId MaterialTexture(const std::string& material) const;

  // The item being emitted: its object's local space to its pass's space.
  const DrawTransform& Local() const { return local; }
  void SetLocal(const DrawTransform& t) { local = t; }
  // What the item's pass shows, grown by the builder's margin (in the pass's
  // space): geometry wholly outside it may be left out.
  const DrawBox& View() const { return view; }
  void SetView(const DrawBox& box) { view = box; }

  // Output. Use() starts or continues a batch; the rest append to it.
  DrawList& List() { return out; }
  void Use(TextureId texture, bool blended = true) { out.Use(texture, blended); }
  void Quad(const DrawVertex corners[4]) { out.Quad(corners); }
  // A band from a to b, widthA wide at a and widthB at b, colours blended
  // along it; in the atlas's white. Call Use(kAtlasTexture) first.
  void Segment(Vec2 a, Vec2 b, float widthA, float widthB, Rgba8 ca, Rgba8 cb);
  // One line of text on the glyph picture, its baseline so placed that
  // capitals are centred on the origin of `at`; the outline first, then the
  // glyphs over it. Nothing without glyphs or text.
  void Text(const std::string& utf8, const DrawTransform& at, const DrawTextStyle& style);

 private:
  void Glyphs(const std::string& utf8, const DrawTextStyle& style, const DrawTransform& at,
              float grow, Rgba8 color);

  const ArtSet& art;
  GlyphSource* glyphs;
  const std::map<std::string, TextureId>& materials;
  std::vector<GlyphQuad>& glyphScratch;
  DrawList& out;
  DrawTransform local;
  DrawBox view{{-1e30f, -1e30f}, {1e30f, 1e30f}};  // everything, until a builder sets it
};

}  // namespace quobble
