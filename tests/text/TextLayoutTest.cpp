/*
 * Lays out short strings with real fonts and checks positions, wrapping, alignment, missing
 * characters and the glyph cache. Coordinates grow upwards from the top of the box at 0, so
 * baselines are negative and a later line has a lower value. Most checks use ranges or compare two
 * layouts, so they don't depend on exact font metrics.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"

namespace quobble {
namespace {

// The shipped fonts of the source tree's content folder.
class TextLayoutTest : public ::testing::Test {
 protected:
  TextLayoutTest() : fonts(Resources()), layout(fonts) {}

  // A maximum width of 0, the default, is what the tests use for text on a single unbroken line.
  TextStyle Style(float size, float maxWidth = 0.0f) const {
    TextStyle style;
    style.pixelSize = size;
    style.maxWidth = maxWidth;
    return style;
  }

  // Must stay declared before layout, which is constructed from it: members are initialized in the
  // order of declaration.
  FontLibrary fonts;
  TextLayout layout;
};

TEST_F(TextLayoutTest, ALineStandsOnItsBaselineLeftToRight) {
  const LaidOutText out = layout.Layout("3 2 1", Style(100.0f));
  ASSERT_EQ(out.lines.size(), 1u);
  ASSERT_EQ(out.glyphs.size(), 3u) << "spaces have no picture";
  EXPECT_EQ(out.missingGlyphs, 0);
  for (std::size_t i = 1; i < out.glyphs.size(); ++i)
    EXPECT_GT(out.glyphs[i].min.x, out.glyphs[i - 1].max.x);
  const float baseline = out.lines[0].baseline;
  EXPECT_LT(baseline, -50.0f) << "the baseline lies an ascender below the box's top";
  for (const LaidOutGlyph& g : out.glyphs) {
    EXPECT_NEAR(g.min.y, baseline, 3.0f) << "digits stand on the baseline";
    EXPECT_GT(g.max.y - baseline, 60.0f);
    EXPECT_LT(g.max.y, 0.0f) << "inside the box";
  }
  EXPECT_GT(out.width, 150.0f);
  EXPECT_LT(out.width, 400.0f);
  EXPECT_GT(out.height, 100.0f);
}

TEST_F(TextLayoutTest, SizesScaleLinearly) {
  const LaidOutText small = layout.Layout("TAP TO START", Style(20.0f));
  const LaidOutText large = layout.Layout("TAP TO START", Style(40.0f));
  EXPECT_NEAR(large.width, small.width * 2.0f, 0.5f);
  EXPECT_NEAR(large.height, small.height * 2.0f, 0.5f);
}

TEST_F(TextLayoutTest, WrapsAtSpacesToTheMaximumWidth) {
  const LaidOutText one = layout.Layout("TAP ANYWHERE TO RESUME", Style(40.0f));
  // A box of 60% of the unwrapped width can't hold the sentence on one line, whatever the font's
  // metrics are.
  const LaidOutText wrapped =
      layout.Layout("TAP ANYWHERE TO RESUME", Style(40.0f, one.width * 0.6f));
  ASSERT_GE(wrapped.lines.size(), 2u);
  EXPECT_LE(wrapped.width, one.width * 0.6f);
  EXPECT_GT(wrapped.height, one.height * 1.5f);
  EXPECT_LT(wrapped.lines[1].baseline, wrapped.lines[0].baseline);
  // A word wider than the box still shows, on its own line.
  const LaidOutText narrow = layout.Layout("TAP ANYWHERE", Style(40.0f, 10.0f));
  EXPECT_EQ(narrow.lines.size(), 2u);
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheBox) {
  TextStyle style = Style(40.0f, 1000.0f);
  for (const auto& [alignment, left] :
       {std::pair{TextAlignment::Left, 0.0f}, std::pair{TextAlignment::Center, 0.5f},
        std::pair{TextAlignment::Right, 1.0f}}) {
    style.alignment = alignment;
    const LaidOutText out = layout.Layout("GO!", style);
    ASSERT_EQ(out.lines.size(), 1u);
    EXPECT_NEAR(out.lines[0].left, (1000.0f - out.lines[0].width) * left, 0.01f);
  }
}

TEST_F(TextLayoutTest, CountsCharactersNoFontHas) {
  // Four characters: A and B give the two glyphs, the amulet is counted as missing, and the
  // selector is neither drawn nor counted.
  const LaidOutText out = layout.Layout("A\U0001F9FF\U000E0100B", Style(40.0f));
  EXPECT_EQ(out.missingGlyphs, 1)
      << "the nazar amulet has no glyph; a variation selector is invisible";
  EXPECT_EQ(out.glyphs.size(), 2u);
}

TEST_F(TextLayoutTest, OutlinedGlyphsAreGrownAndCachedApart) {
  TextStyle style = Style(64.0f);
  const LaidOutText plain = layout.Layout("A", style);
  // Read after the plain A is in the cache, so a later change can only come from the outlined one.
  const std::uint32_t before = layout.Version();
  style.outline = 0.1f;
  const LaidOutText outlined = layout.Layout("A", style);
  ASSERT_EQ(plain.glyphs.size(), 1u);
  ASSERT_EQ(outlined.glyphs.size(), 1u);
  const float grown = outlined.glyphs[0].max.x - outlined.glyphs[0].min.x;
  // The outline is a share of the pixel size and is added on both sides: 0.1 * 64 = 6.4 pixels
  // each, 12.8 in all, give or take 3 for rounding to whole pixels.
  EXPECT_NEAR(grown, plain.glyphs[0].max.x - plain.glyphs[0].min.x + 0.2f * 64.0f, 3.0f);
  EXPECT_NE(layout.Version(), before) << "a new glyph picture was added";
  const std::uint32_t after = layout.Version();
  layout.Layout("A", style);
  EXPECT_EQ(layout.Version(), after) << "the second time comes from the cache";
}

TEST(FontLibrary, AFolderWithoutFontsIsALogLineNotACrash) {
  // Starts before the library is built, so that a line logged during construction is caught as
  // well.
  LogCapture log;
  FontLibrary empty(Resources("/nonexistent"));
  TextLayout layout(empty);
  const LaidOutText out = layout.Layout("GO!", TextStyle{});
  EXPECT_TRUE(empty.Empty());
  EXPECT_EQ(out.missingGlyphs, 3);
  EXPECT_TRUE(out.glyphs.empty());
  EXPECT_TRUE(log.Contains("No font in"));
}

}  // namespace
}  // namespace quobble
