#include <gtest/gtest.h>

#include <numeric>

#include "platform/Log.h"
#include "platform/render/ArtBaker.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/VectorArt.h"

namespace quobble {
namespace {

float Total(const std::vector<float>& coverage) {
  return std::accumulate(coverage.begin(), coverage.end(), 0.0f);
}

TEST(VectorArtTest, CoverageMatchesTheAreaOfShapes) {
  // A square with corners off the pixel grid, given in both windings.
  const VectorArt::Contour ccw{{1.5f, 1.25f}, {5.5f, 1.25f}, {5.5f, 5.25f}, {1.5f, 5.25f}};
  const VectorArt::Contour cw(ccw.rbegin(), ccw.rend());
  EXPECT_NEAR(Total(RasterizeCoverage({ccw}, 8, 8)), 16.0f, 0.01f);
  EXPECT_NEAR(Total(RasterizeCoverage({cw}, 8, 8)), 16.0f, 0.01f);
  // Half-covered edge pixels are partly opaque, not all or nothing.
  const std::vector<float> c = RasterizeCoverage({ccw}, 8, 8);
  EXPECT_NEAR(c[2 * 8 + 1], 0.5f, 0.01f);
  EXPECT_NEAR(c[3 * 8 + 3], 1.0f, 1e-4f);
  // Shapes outside the raster cover nothing and do not fail.
  EXPECT_EQ(Total(RasterizeCoverage({{{-9, -9}, {-5, -9}, {-5, -5}}}, 8, 8)), 0.0f);
}

TEST(VectorArtTest, PaintsShapesInOrderWithPaletteColours) {
  const Palette palette{{"ink", {0.0f, 0.0f, 1.0f, 1.0f}}};
  const auto art = VectorArt::Parse(R"({"size": [8, 4], "scale": 2, "shapes": [
      {"fill": "#ff0000", "rect": [0, 0, 8, 4]},
      {"fill": "ink", "rect": [4, 0, 4, 4]},
      {"stroke": "#00ff00", "width": 1, "polyline": [[0, 3.5], [2, 3.5]]}]})",
                                    palette, "test");
  ASSERT_TRUE(art);
  const Image image = art->Rasterize();
  ASSERT_EQ(image.Width(), 16);
  ASSERT_EQ(image.Height(), 8);
  EXPECT_EQ(image.At(2, 2), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(image.At(12, 2), (Rgba8{0, 0, 255, 255}));
  EXPECT_EQ(image.At(1, 7).g, 255);  // the stroke along the bottom edge
}

TEST(VectorArtTest, MalformedPicturesAreRefusedWithALogLine) {
  const struct {
    const char* json;
    bool parses;
    std::size_t shapes;
  } cases[] = {
      {"not json", false, 0},
      {R"({"shapes": []})", false, 0},
      {R"({"size": [0, 4], "shapes": []})", false, 0},
      {R"({"size": [4, 4], "shapes": [{"fill": "#12", "circle": [1, 1, 1]}]})", true, 0},
      {R"({"size": [4, 4], "shapes": [{"fill": "nope", "circle": [1, 1, 1]}]})", true, 0},
      {R"({"size": [4, 4], "shapes": [{"fill": "#123456", "circle": [1, 1]}]})", true, 0},
      {R"({"size": [4, 4], "shapes": [{"fill": "#123456", "circle": [1, 1, 1]}]})", true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    LogCapture log;
    const auto art = VectorArt::Parse(c.json, {}, "case");
    EXPECT_EQ(bool(art), c.parses);
    if (art) {
      EXPECT_EQ(art->shapes.size(), c.shapes);
    }
    EXPECT_EQ(log.Entries().empty(), c.parses && c.shapes == 1);
  }
}

TEST(SpriteAtlasTest, PacksSpritesApartAndFallsBackToWhite) {
  std::map<std::string, Image> sprites;
  for (int i = 0; i < 40; ++i) {
    Image image(30 + i, 50 - i);
    for (Rgba8& p : image.Pixels()) p = {std::uint8_t(i), 0, 0, 255};
    sprites["s" + std::to_string(i)] = image;
  }
  SpriteAtlas atlas;
  atlas.Build(sprites);
  const float width = float(atlas.Picture().Width());
  const float height = float(atlas.Picture().Height());
  for (const auto& [name, image] : sprites) {
    const SpriteRegion* r = atlas.Find(name);
    ASSERT_NE(r, nullptr) << name;
    EXPECT_EQ(r->pixelWidth, image.Width());
    // Every pixel of the region is the sprite's own: nothing overlaps.
    const int x0 = int(r->uvMin.x * width + 0.5f);
    const int y0 = int(r->uvMin.y * height + 0.5f);
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x)
        ASSERT_EQ(atlas.Picture().At(x0 + x, y0 + y), image.At(x, y)) << name;
  }
  LogCapture log;
  const SpriteRegion& missing = atlas.Get("nothing");
  atlas.Get("nothing");
  EXPECT_EQ(missing.uvMin, atlas.Find("white")->uvMin);
  EXPECT_EQ(log.CountOf(LogType::Warning), 1u) << "one line per missing name";
}

TEST(ArtBakerTest, EverySpriteTheGameNamesIsBaked) {
  const ArtSet art = ArtBaker::Bake(Resources());
  for (const char* name : {"sign_landmark", "flag_start", "prompt_left", "prompt_right",
                           "marker_crush", "runner", "heart", "medal"})
    EXPECT_NE(art.atlas.Find(name), nullptr) << name;
  for (const char* material : {"floor", "ceiling"}) {
    ASSERT_TRUE(art.materialTextures.count(material)) << material;
    EXPECT_EQ(art.materialTextures.at(material).Width(), 64) << "64 pixels per world unit";
  }
}

}  // namespace
}  // namespace quobble
