/*
 * Collects a frame's triangles in shared vertex and index arrays, with each pass's batches marking
 * runs of indices. Callers begin a pass, choose a texture, then append; once everything is
 * emitted, SplitAtlasPages can divide the atlas batches by page.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cassert>

#include "platform/render/SpriteAtlas.h"

namespace quobble {

void DrawView::Bounds(float margin, Vec2& min, Vec2& max) const {
  // Half extents 8 and 4 become 12 and 12, enough for any angle, since a turned corner reaches at
  // most about 8.9 from the centre.
  Vec2 half = halfExtent;
  // A turned view sees into the corners of its upright rectangle's bounding square.
  if (rotation != 0.0f) half.x = half.y = half.x + half.y;
  half += Vec2{margin, margin};
  min = centre - half;
  max = centre + half;
}

void DrawList::Clear() {
  vertices.clear();
  indices.clear();
  // The passes keep their views; only their batches go.
  for (DrawPass& pass : passes) pass.batches.clear();
  current = 0;
}

void DrawList::Use(TextureId texture, bool blended) {
  std::vector<DrawBatch>& batches = passes[current].batches;
  // Only the last batch may be continued: joining an earlier one would change the drawing order.
  if (!batches.empty() && batches.back().texture == texture && batches.back().blended == blended)
    return;
  batches.push_back({texture, blended, std::uint32_t(indices.size()), 0});
}

void DrawList::Quad(const DrawVertex corners[4]) {
  assert(!passes[current].batches.empty());
  // Taken before the insert, so it is the first corner's index: with 8 vertices present the
  // triangles are 8, 9, 10 and 8, 10, 11.
  const std::uint32_t base = Base();
  vertices.insert(vertices.end(), corners, corners + 4);
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) Index(base + i);
}

std::size_t DrawList::BatchCount() const {
  std::size_t n = 0;
  for (const DrawPass& pass : passes) n += pass.batches.size();
  return n;
}

void DrawList::SplitAtlasPages() {
  for (DrawPass& pass : passes) {
    splits.clear();
    bool split = false;
    for (const DrawBatch& batch : pass.batches) {
      if (batch.texture != kAtlasTexture) {
        splits.push_back(batch);
        continue;
      }
      const std::uint32_t end = batch.firstIndex + batch.indexCount;
      for (std::uint32_t i = batch.firstIndex; i + 2 < end; i += 3) {
        // The smallest v decides because a first-page triangle may touch v = 1, where the second
        // page starts.
        const float v = std::min({vertices[indices[i]].uv.y, vertices[indices[i + 1]].uv.y,
                                  vertices[indices[i + 2]].uv.y});
        const TextureId texture = SpriteAtlas::PageOf(v) == 0 ? kAtlasTexture : kSecondAtlasPage;
        split = split || texture != kAtlasTexture;
        DrawBatch* last = splits.empty() ? nullptr : &splits.back();
        // A run grows only while its indices are contiguous. Twelve indices from 0, half on each
        // page, become runs 0..5 and 6..11.
        if (last && last->texture == texture && last->blended == batch.blended &&
            last->firstIndex + last->indexCount == i)
          last->indexCount += 3;
        else
          splits.push_back({texture, batch.blended, i, 3});
      }
    }
    if (split) pass.batches.swap(splits);
  }
}

}  // namespace quobble
