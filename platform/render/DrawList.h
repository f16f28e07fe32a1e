#pragma once
// One frame's geometry, ready for a backend: vertices and indices shared by
// the whole frame, and an ordered list of passes, each with its own view and
// its batches of triangles that share a texture, in drawing order.
//
// Passes, drawn in this order:
//   World     the scene as the main camera sees it (world units);
//   WorldUi   world-space canvases: labels and images that move with the
//             world, over everything of the world pass (world units);
//   ScreenUi  the screen-space canvas: HUD, menus (pixels, origin bottom left);
//   Overlay   what OnGui recorded this frame (pixels), drawn last.
//
// How a drawing component plugs in: derive from RendererComponent
// (platform/render/RendererComponent.h), choose its pass, and implement
// Emit (and Bounds, so the builder can leave it out when off view). Emit
// writes through a DrawContext: Use() a texture, then Quad(), Segment(),
// Text() or raw vertices and Index(). Nothing in FrameBuilder or in a
// backend changes for a new kind of drawing component.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Image.h"

namespace quobble {

// Texture of a batch: the sprite atlas, the glyph picture, or a material
// texture (kFirstMaterial + its index in the art set's material list).
// Drawing components use kAtlasTexture for both pages of the atlas;
// SplitAtlasPages gives the second page's triangles kSecondAtlasPage.
using TextureId = int;
constexpr TextureId kAtlasTexture = 0;
constexpr TextureId kGlyphTexture = 1;
constexpr TextureId kSecondAtlasPage = 2;  // its uv keep v in 1..2 (see SpriteAtlas)
constexpr TextureId kFirstMaterial = 3;

enum class DrawPassId { World, WorldUi, ScreenUi, Overlay };
constexpr std::size_t kDrawPassCount = 4;

struct DrawVertex {
  DrawVertex() = default;
  DrawVertex(Vec2 p, Vec2 t, Rgba8 c, Rgba8 add = {})
      : position(p), uv(t), color(c), additive(add) {}

  Vec2 position;  // in its pass's space: world units or pixels
  Vec2 uv;        // atlas: 0..1, v down; materials: world-unit tiling
  Rgba8 color;
  Rgba8 additive;  // added to the colour, rgb scaled by a; drawn in the UI passes only
};

struct DrawBatch {
  TextureId texture = kAtlasTexture;
  bool blended = true;  // false: opaque, drawn without reading the picture underneath
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

// What a pass looks at: the rectangle centre ± halfExtent, turned by
// rotation (degrees, counter-clockwise), maps onto the whole target.
struct DrawView {
  Vec2 centre;
  Vec2 halfExtent{1.0f, 1.0f};
  float rotation = 0.0f;

  // The view of a target of width × height pixels in its own pixels.
  static DrawView Pixels(float width, float height) {
    return {{width * 0.5f, height * 0.5f}, {width * 0.5f, height * 0.5f}, 0.0f};
  }
  // The upright box that holds everything the view shows, grown by margin.
  void Bounds(float margin, Vec2& min, Vec2& max) const;
};

struct DrawPass {
  DrawView view;
  std::vector<DrawBatch> batches;
};

struct DrawList {
  std::vector<DrawVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::array<DrawPass, kDrawPassCount> passes;

  void Clear();
  DrawPass& Pass(DrawPassId id) { return passes[std::size_t(id)]; }
  const DrawPass& Pass(DrawPassId id) const { return passes[std::size_t(id)]; }
  // Directs the following batches into pass `id`.
  void Begin(DrawPassId id) { current = std::size_t(id); }
  // Starts a batch for `texture` in the current pass unless its last one
  // already draws it the same way.
  void Use(TextureId texture, bool blended = true);
  // Appends a quad (corners counter-clockwise from bottom left) to the last batch.
  void Quad(const DrawVertex corners[4]);
  std::uint32_t Base() const { return std::uint32_t(vertices.size()); }
  void Index(std::uint32_t i) {
    indices.push_back(i);
    ++passes[current].batches.back().indexCount;
  }
  // Batches of every pass: one draw call each.
  std::size_t BatchCount() const;
  // Splits each atlas batch into runs of triangles of one page, in their
  // order; a run on the second page gets kSecondAtlasPage. A triangle is on
  // the page of its smallest v. Nothing changes while no triangle is on it.
  void SplitAtlasPages();

 private:
  std::size_t current = 0;        // index of the pass being written
  std::vector<DrawBatch> splits;  // SplitAtlasPages's scratch, kept for its capacity
};

}  // namespace quobble
