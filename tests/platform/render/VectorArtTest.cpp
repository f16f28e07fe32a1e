#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <utility>

#include "platform/Log.h"
#include "platform/render/ArtBaker.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/VectorArt.h"
#include "tests/TestFolder.h"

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

// Several contours at once: the winding rule decides what a second contour
// adds, and edges that start or end on a sample line (y = n + 0.125) or
// below the first rows count exactly once.
TEST(VectorArtTest, CoverageOfSeveralContoursFollowsTheWindingRule) {
  auto square = [](float x0, float y0, float x1, float y1, bool reversed) {
    VectorArt::Contour c{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    if (reversed) std::reverse(c.begin(), c.end());
    return c;
  };
  const struct {
    const char* name;
    std::vector<VectorArt::Contour> contours;
    float area;
  } cases[] = {
      {"hole", {square(1, 1, 7, 7, false), square(3, 3, 5, 5, true)}, 32.0f},
      {"same winding", {square(1, 1, 7, 7, false), square(3, 3, 5, 5, false)}, 36.0f},
      {"overlap", {square(1, 1, 5, 5, false), square(3, 3, 7, 7, false)}, 28.0f},
      {"ends on sample lines", {square(2, 1.125f, 5, 5.125f, false)}, 12.0f},
      {"starts low", {square(0.5f, 6, 7.5f, 7, true)}, 7.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(Total(RasterizeCoverage(c.contours, 8, 8)), c.area, 1e-3f);
  }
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

// Every malformed or oversized picture, including the damage that once wrote
// out of bounds, threw from the JSON library or ran out of memory, is skipped
// whole with one Warning naming it and the problem.
TEST(VectorArtTest, MalformedPicturesAreSkippedWithOneWarning) {
  const auto shape = [](const std::string& body) {
    return R"({"size": [4, 4], "shapes": [)" + body + "]}";
  };
  const std::pair<std::string, const char*> cases[] = {
      {"not json", "not valid JSON"},
      {R"({"shapes": []})", "no size"},
      {R"({"size": [0, 4], "shapes": []})", "size is 0"},
      {R"({"size": [100000, 100000], "shapes": []})", "size is 100000"},
      {R"({"size": [1000, 1000], "scale": 4, "shapes": []})", "larger than 2048 pixels"},
      {R"({"size": [4, 4], "scale": "2", "shapes": []})", "scale is not a number"},
      {shape(R"({"fill": "#12", "circle": [1, 1, 1]})"), "shape 0: colour \"#12\""},
      {shape(R"({"fill": "nope", "circle": [1, 1, 1]})"), "nor a name of the palette"},
      {shape(R"({"fill": "#123456", "circle": [1, 1]})"), "circle is not a list of 3"},
      {shape(R"({"fill": "#123456", "polygon": [[1e39, 1], [2, 2], [3, 1]]})"), "polygon is 1e+39"},
      {shape(R"({"fill": "#123456", "rect": [0, 0, 3.4e38, 1]})"), "rect is 3.4e+38"},
      {shape(R"({"fill": "#123456", "opacity": "0.5", "circle": [1, 1, 1]})"),
       "opacity is not a number"},
      {shape(R"({"stroke": "#123456", "width": null, "circle": [1, 1, 1]})"),
       "width is not a number"},
      {shape(R"({"fill": "#123456", "radius": [[1]], "rect": [0, 0, 2, 2]})"),
       "radius is not a number"},
      {shape(R"({"fill": "#123456", "circle": [1, 1, 1]}, {"fill": 7, "circle": [1, 1, 1]})"),
       "shape 1: its paint is not a colour text"},
      {shape(std::string(100000, '[') + std::string(100000, ']')), "nested deeper than"},
  };
  for (const auto& [json, problem] : cases) {
    SCOPED_TRACE(json.substr(0, 80));
    LogCapture log;
    EXPECT_FALSE(VectorArt::Parse(json, {}, "case.json"));
    EXPECT_EQ(log.CountOf(LogType::Warning), 1u);
    EXPECT_TRUE(log.Contains("case.json skipped")) << log.Entries().front().message;
    EXPECT_TRUE(log.Contains(problem)) << log.Entries().front().message;
  }
  LogCapture log;
  EXPECT_TRUE(VectorArt::Parse(shape(R"({"fill": "#123456", "circle": [1, 1, 1]})"), {}, "ok"));
  EXPECT_TRUE(log.Entries().empty());
}

// A picture of very many shapes is refused by its limits at once instead of
// rasterising for tens of seconds; one just within them bakes.
TEST(VectorArtTest, ManyShapesAreRefusedByTheLimitOrBakeQuickly) {
  std::string many = R"({"size": [64, 64], "shapes": [)";
  for (int i = 0; i < 200000; ++i)
    many += std::string(i ? "," : "") + R"({"fill": "#ffffff", "rect": [0, 0, 64, 64]})";
  LogCapture log;
  EXPECT_FALSE(VectorArt::Parse(many + "]}", {}, "many.json"));
  EXPECT_TRUE(log.Contains("more than 2048 shapes"));
  std::string within = R"({"size": [64, 64], "shapes": [)";
  for (std::size_t i = 0; i < VectorArt::kMaxShapes; ++i)
    within += std::string(i ? "," : "") + R"({"fill": "#ff000080", "circle": [32, 32, 8]})";
  const auto art = VectorArt::Parse(within + "]}", {}, "within.json");
  ASSERT_TRUE(art);
  const Image image = art->Rasterize();
  EXPECT_EQ(image.At(32, 32).a, 255);
  EXPECT_EQ(image.At(1, 1).a, 0);
}

TEST(SpriteAtlasTest, PacksSpritesApartAndFallsBackToWhite) {
  std::map<std::string, Image> sprites;
  for (int i = 0; i < 40; ++i) {
    Image image(30 + i, 50 - i);
    for (Rgba8& p : image.Pixels()) p = {std::uint8_t(i), 0, 0, 255};
    sprites["s" + std::to_string(i)] = image;
  }
  // The sprites of odd number go on the second page.
  auto second = [](const std::string& name) { return (name.back() - '0') % 2 == 1; };
  SpriteAtlas atlas;
  atlas.Build(sprites, second);
  for (const auto& [name, image] : sprites) {
    const SpriteRegion* r = atlas.Find(name);
    ASSERT_NE(r, nullptr) << name;
    EXPECT_EQ(r->pixelWidth, image.Width());
    const int page = SpriteAtlas::PageOf(r->uvMin.y);
    ASSERT_EQ(page, second(name) ? 1 : 0) << name;
    EXPECT_EQ(SpriteAtlas::PageOf(r->uvMax.y), page) << name;
    // Every pixel of the region is the sprite's own: nothing overlaps.
    const Image& picture = atlas.Picture(page);
    const int x0 = int(r->uvMin.x * float(picture.Width()) + 0.5f);
    const int y0 = int((r->uvMin.y - float(page)) * float(picture.Height()) + 0.5f);
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x)
        ASSERT_EQ(picture.At(x0 + x, y0 + y), image.At(x, y)) << name;
  }
  EXPECT_EQ(SpriteAtlas::PageOf(atlas.Find("white")->uvMin.y), 0);
  LogCapture log;
  const SpriteRegion& missing = atlas.Get("nothing");
  atlas.Get("nothing");
  EXPECT_EQ(missing.uvMin, atlas.Find("white")->uvMin);
  EXPECT_EQ(log.CountOf(LogType::Warning), 1u) << "one line per missing name";
}

// A damaged palette is named as the culprit: one Error for it, and each
// picture that needs one of its colours says so; the other pictures bake.
TEST(ArtBakerTest, ADamagedPaletteIsNamedAndPicturesWithOwnColoursStillBake) {
  const std::filesystem::path root = FreshTestFolder("art");
  std::filesystem::create_directories(root / "Art" / "Sprites");
  std::ofstream(root / "Art" / "palette.json") << R"({"ink": "#000000", )";
  std::ofstream(root / "Art" / "Sprites" / "named.json")
      << R"({"size": [4, 4], "shapes": [{"fill": "ink", "rect": [0, 0, 4, 4]}]})";
  std::ofstream(root / "Art" / "Sprites" / "own.json")
      << R"({"size": [4, 4], "shapes": [{"fill": "#ff0000", "rect": [0, 0, 4, 4]}]})";
  LogCapture log;
  const ArtSet art = ArtBaker::Bake(Resources(root));
  EXPECT_EQ(log.CountOf(LogType::Error), 1u);
  EXPECT_TRUE(log.Contains("Art/palette.json is malformed"));
  EXPECT_EQ(log.CountOf(LogType::Warning), 1u);
  EXPECT_TRUE(log.Contains("Art/Sprites/named.json skipped: shape 0: colour \"ink\""));
  EXPECT_NE(art.atlas.Find("own"), nullptr);
  std::filesystem::remove_all(root);
}

TEST(ArtBakerTest, EverySpriteTheGameNamesIsBaked) {
  const ArtSet art = ArtBaker::Bake(Resources());
  for (const char* name : {"sign_landmark", "flag_start", "flag_best", "prompt_left",
                           "prompt_right", "marker_crush", "runner", "heart", "medal"})
    EXPECT_NE(art.atlas.Find(name), nullptr) << name;
  for (const char* material : {"floor", "ceiling"}) {
    ASSERT_TRUE(art.materialTextures.count(material)) << material;
    EXPECT_EQ(art.materialTextures.at(material).Width(), 64) << "64 pixels per world unit";
  }
}

}  // namespace
}  // namespace quobble
