#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/render/DrawList.h"

namespace quobble {
namespace {

// A quad whose texture coordinates span v0..v1 (v from 1 is the atlas's second page).
void QuadAt(DrawList& list, float v0, float v1) {
  const DrawVertex corners[4] = {
      {{0, 0}, {0, v1}, {}}, {{1, 0}, {1, v1}, {}}, {{1, 1}, {1, v0}, {}}, {{0, 1}, {0, v0}, {}}};
  list.Quad(corners);
}

std::vector<std::pair<TextureId, std::uint32_t>> Batches(const DrawList& list, DrawPassId pass) {
  std::vector<std::pair<TextureId, std::uint32_t>> out;
  for (const DrawBatch& b : list.Pass(pass).batches) out.emplace_back(b.texture, b.indexCount);
  return out;
}

// Atlas quads of both pages, interleaved, keep their order in runs of one
// page; a quad ending on the first page's bottom row stays on it, and other
// textures' batches are left as they are.
TEST(DrawListTest, SplitsAtlasBatchesIntoRunsOfOnePage) {
  DrawList list;
  list.Begin(DrawPassId::World);
  list.Use(kAtlasTexture);
  QuadAt(list, 0.5f, 1.0f);
  QuadAt(list, 0.0f, 0.25f);
  QuadAt(list, 1.25f, 1.5f);
  QuadAt(list, 0.5f, 0.75f);
  list.Use(kGlyphTexture);
  QuadAt(list, 0.0f, 1.0f);
  list.Use(kAtlasTexture);
  QuadAt(list, 1.0f, 2.0f);
  list.Begin(DrawPassId::ScreenUi);
  list.Use(kAtlasTexture);
  QuadAt(list, 0.0f, 1.0f);
  list.SplitAtlasPages();
  const std::vector<std::pair<TextureId, std::uint32_t>> world = {{kAtlasTexture, 12},
                                                                  {kSecondAtlasPage, 6},
                                                                  {kAtlasTexture, 6},
                                                                  {kGlyphTexture, 6},
                                                                  {kSecondAtlasPage, 6}};
  EXPECT_EQ(Batches(list, DrawPassId::World), world);
  EXPECT_EQ(list.Pass(DrawPassId::World).batches[2].firstIndex, 18u);
  const std::vector<std::pair<TextureId, std::uint32_t>> ui = {{kAtlasTexture, 6}};
  EXPECT_EQ(Batches(list, DrawPassId::ScreenUi), ui);
}

}  // namespace
}  // namespace quobble
