#pragma once
// One frame's geometry, ready for a backend: world-space vertices and batches
// of triangles that share a texture, in drawing order.

#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Image.h"

namespace quobble {

// Texture of a batch: the sprite atlas, the glyph picture, or a material
// texture (kFirstMaterial + its index in the art set's material list).
using TextureId = int;
constexpr TextureId kAtlasTexture = 0;
constexpr TextureId kGlyphTexture = 1;
constexpr TextureId kFirstMaterial = 2;

struct DrawVertex {
  Vec2 position;  // world
  Vec2 uv;        // atlas: 0..1, v down; materials: world-unit tiling
  Rgba8 color;
};

struct DrawBatch {
  TextureId texture = kAtlasTexture;
  bool blended = true;  // false: opaque, drawn without reading the picture underneath
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

struct DrawList {
  std::vector<DrawVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<DrawBatch> batches;

  void Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
  }
  // Starts a batch for `texture` unless the last one already draws it the same way.
  void Use(TextureId texture, bool blended = true);
  // Appends a quad (corners counter-clockwise from bottom left) to the last batch.
  void Quad(const DrawVertex corners[4]);
  std::uint32_t Base() const { return std::uint32_t(vertices.size()); }
  void Index(std::uint32_t i) {
    indices.push_back(i);
    ++batches.back().indexCount;
  }
};

}  // namespace quobble
