/*
 * Loads a real font through the locator and checks the quads and advances that its layout returns,
 * in units of the font size. The outline test also follows the font's version number, which
 * changes when a glyph picture is added and stays put when a picture is reused. A path that can't
 * be loaded must give null and a log line.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/text/FontLocator.h"
#include "platform/text/FreetypeFont.h"

namespace quobble {
namespace {

class FreetypeFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    font = FreetypeFont::Load(FontLocator::Find(FontLocator::kDefaultPattern));
    ASSERT_NE(font, nullptr) << "the setup script installs DejaVu Sans Bold";
  }
  std::unique_ptr<FreetypeFont> font;
};

TEST_F(FreetypeFontTest, LaysOutALineLeftToRightOnTheBaseline) {
  std::vector<GlyphQuad> quads;
  const float advance = font->Layout("3 2 1", 0.0f, quads);
  ASSERT_EQ(quads.size(), 3u) << "spaces have no picture";
  EXPECT_GT(advance, 1.5f);
  EXPECT_LT(advance, 4.0f);
  // Strictly greater: neighbouring pictures may not even touch, as a space lies between each two
  // digits.
  for (std::size_t i = 1; i < quads.size(); ++i) EXPECT_GT(quads[i].min.x, quads[i - 1].max.x);
  for (const GlyphQuad& q : quads) {
    EXPECT_NEAR(q.min.y, 0.0f, 0.05f) << "digits stand on the baseline";
    EXPECT_GT(q.max.y, 0.6f);
    EXPECT_LT(q.max.y, 0.9f);
  }
}

TEST_F(FreetypeFontTest, OutlinedGlyphsAreGrownAndCachedApart) {
  std::vector<GlyphQuad> plain, outlined;
  font->Layout("A", 0.0f, plain);
  // Taken after the plain glyph is in, so only the outlined one can change the version.
  const std::uint32_t before = font->Version();
  font->Layout("A", 0.1f, outlined);
  ASSERT_EQ(plain.size(), 1u);
  ASSERT_EQ(outlined.size(), 1u);
  // An outline of 0.1 grows the picture on both sides, hence 0.2 in width.
  EXPECT_NEAR(outlined[0].max.x - outlined[0].min.x, plain[0].max.x - plain[0].min.x + 0.2f, 0.05f);
  EXPECT_NE(font->Version(), before) << "a new glyph picture was added";
  const std::uint32_t after = font->Version();
  font->Layout("A", 0.1f, outlined);
  EXPECT_EQ(font->Version(), after) << "the second time comes from the cache";
}

TEST(FreetypeFont, AMissingFontIsALogLineNotACrash) {
  // Must exist before the load, since it has to catch the line that Load logs.
  LogCapture log;
  EXPECT_EQ(FreetypeFont::Load("/nonexistent/font.ttf"), nullptr);
  EXPECT_TRUE(log.Contains("Could not load the font"));
}

}  // namespace
}  // namespace quobble
