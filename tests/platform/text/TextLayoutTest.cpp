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

  TextStyle Style(float size, float maxWidth = 0.0f) const {
    TextStyle style;
    style.pixelSize = size;
    style.maxWidth = maxWidth;
    return style;
  }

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

// The bold faces make the other styles: the regular ones with thinner
// strokes, the italic ones leaning right; the advances stay the face's.
TEST_F(TextLayoutTest, FontStylesThinAndSlantTheBoldFaces) {
  // The width of an "I"'s picture and of its laid-out line, in pixels.
  const auto ink = [&](FontStyle fontStyle) {
    TextStyle style = Style(128.0f);
    style.fontStyle = fontStyle;
    const LaidOutText out = layout.Layout("I", style);
    EXPECT_EQ(out.glyphs.size(), 1u);
    const LaidOutGlyph& g = out.glyphs.front();
    return std::pair{g.max.x - g.min.x, out.width};
  };
  const auto [bold, boldAdvance] = ink(FontStyle::Bold);
  const auto [normal, normalAdvance] = ink(FontStyle::Normal);
  const auto [italic, italicAdvance] = ink(FontStyle::Italic);
  const auto [boldItalic, boldItalicAdvance] = ink(FontStyle::BoldAndItalic);
  EXPECT_LT(normal, bold - 2.5f) << "thinner strokes: 0.03 em is 3.8 pixels";
  EXPECT_GT(boldItalic, bold + 10.0f) << "a leaning stem spans more columns";
  EXPECT_GT(italic, normal + 10.0f);
  EXPECT_LT(italic, boldItalic);
  for (float advance : {normalAdvance, italicAdvance, boldItalicAdvance})
    EXPECT_FLOAT_EQ(advance, boldAdvance);
}

TEST_F(TextLayoutTest, WrapsAtSpacesToTheMaximumWidth) {
  const LaidOutText one = layout.Layout("TAP ANYWHERE TO RESUME", Style(40.0f));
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
  const LaidOutText out = layout.Layout("A\U0001F9FF\U000E0100B", Style(40.0f));
  EXPECT_EQ(out.missingGlyphs, 1)
      << "the nazar amulet has no glyph; a variation selector is invisible";
  EXPECT_EQ(out.glyphs.size(), 2u);
}

TEST_F(TextLayoutTest, OutlinedGlyphsAreGrownAndCachedApart) {
  TextStyle style = Style(64.0f);
  const LaidOutText plain = layout.Layout("A", style);
  const std::uint32_t before = layout.Version();
  style.outline = 0.1f;
  const LaidOutText outlined = layout.Layout("A", style);
  ASSERT_EQ(plain.glyphs.size(), 1u);
  ASSERT_EQ(outlined.glyphs.size(), 1u);
  const float grown = outlined.glyphs[0].max.x - outlined.glyphs[0].min.x;
  EXPECT_NEAR(grown, plain.glyphs[0].max.x - plain.glyphs[0].min.x + 0.2f * 64.0f, 3.0f);
  EXPECT_NE(layout.Version(), before) << "a new glyph picture was added";
  const std::uint32_t after = layout.Version();
  layout.Layout("A", style);
  EXPECT_EQ(layout.Version(), after) << "the second time comes from the cache";
}

// Whether the picture has coverage inside a glyph's rectangle, read through
// the coordinates the layout handed out.
bool Covered(const TextLayout& layout, const LaidOutGlyph& g) {
  const CoverageImage& picture = layout.Picture();
  const float rows = float(layout.UvRows());
  const int x0 = int(g.uvMin.x * float(picture.Width())),
            x1 = int(g.uvMax.x * float(picture.Width()));
  const int y0 = int(g.uvMin.y * rows), y1 = int(g.uvMax.y * rows);
  if (y1 > picture.Height()) return false;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (picture.At(x, y) != 0) return true;
  return false;
}

// The picture starts a few shelves tall and gains rows as glyphs arrive;
// glyphs placed before it grew keep their coordinates.
TEST_F(TextLayoutTest, TheGlyphPictureGrowsAndEarlierGlyphsStayInPlace) {
  EXPECT_EQ(layout.Picture().Height(), GlyphAtlas::kFirstRows);
  const LaidOutText first = layout.Layout("A", Style(64.0f));
  ASSERT_EQ(first.glyphs.size(), 1u);
  TextStyle style = Style(64.0f);
  LaidOutText last;
  for (int step = 1; step <= 4; ++step) {
    style.outline = 0.05f * float(step);
    last = layout.Layout("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", style);
  }
  EXPECT_GT(layout.Picture().Height(), GlyphAtlas::kFirstRows);
  EXPECT_LE(layout.Picture().Height(), GlyphAtlas::kPictureSide);
  const LaidOutText again = layout.Layout("A", Style(64.0f));
  ASSERT_EQ(again.glyphs.size(), 1u);
  EXPECT_EQ(again.glyphs[0].uvMin, first.glyphs[0].uvMin);
  EXPECT_TRUE(Covered(layout, first.glyphs[0]));
  ASSERT_FALSE(last.glyphs.empty());
  EXPECT_TRUE(Covered(layout, last.glyphs.back()));
}

// The x of the glyph of a character, in pixels from the box's left.
float XOf(const LaidOutText& out, std::uint32_t character) {
  for (const LaidOutGlyph& g : out.glyphs)
    if (g.character == character) return (g.min.x + g.max.x) * 0.5f;
  ADD_FAILURE() << "no glyph for character " << character;
  return 0.0f;
}

TEST_F(TextLayoutTest, CharactersTheFontLacksComeFromTheFallbackFonts) {
  // Latin, Hebrew, Arabic, Thai, kana and the table-flip's box drawing, all
  // asked of the display font.
  const LaidOutText out =
      layout.Layout("GO \u05E9 \u0628 \u0E01 \u30BF \u253B\u2501\u253B", Style(40.0f));
  EXPECT_EQ(out.missingGlyphs, 0);
  EXPECT_EQ(out.glyphs.size(), 9u);
}

// A right-to-left paragraph reads from the right; a number and a Latin word
// inside it keep their own left-to-right order.
TEST_F(TextLayoutTest, RightToLeftTextKeepsNumbersAndLatinWordsInOrder) {
  // Hebrew alef bet, then "12", then "CD": characters 0 1 _ 3 4 _ 6 7.
  const LaidOutText out = layout.Layout("\u05D0\u05D1 12 CD", Style(40.0f));
  ASSERT_EQ(out.glyphs.size(), 6u);
  EXPECT_GT(XOf(out, 0), XOf(out, 1)) << "alef stands right of bet";
  EXPECT_GT(XOf(out, 1), XOf(out, 4)) << "the number stands left of the Hebrew word";
  EXPECT_LT(XOf(out, 3), XOf(out, 4)) << "1 before 2";
  EXPECT_GT(XOf(out, 3), XOf(out, 7)) << "the Latin word comes last, leftmost";
  EXPECT_LT(XOf(out, 6), XOf(out, 7)) << "C before D";
  // The same words in a left-to-right paragraph read from the left.
  const LaidOutText ltr = layout.Layout("CD 12 \u05D0\u05D1", Style(40.0f));
  EXPECT_LT(XOf(ltr, 0), XOf(ltr, 3));
  EXPECT_GT(XOf(ltr, 6), XOf(ltr, 7)) << "the Hebrew word alone still reads right to left";
}

// Arabic letters join: the beh of a word is not the isolated beh's picture.
TEST_F(TextLayoutTest, ArabicLettersTakeTheirJoiningForms) {
  const LaidOutText alone = layout.Layout("\u0628", Style(40.0f));
  const LaidOutText word = layout.Layout("\u0628\u0628\u0628", Style(40.0f));
  ASSERT_EQ(alone.glyphs.size(), 1u);
  ASSERT_EQ(word.glyphs.size(), 3u);
  for (const LaidOutGlyph& g : word.glyphs) EXPECT_NE(g.uvMin, alone.glyphs[0].uvMin);
  EXPECT_LT(word.width, alone.width * 3.0f) << "joined forms are narrower than three isolated ones";
}

// Thai and Vietnamese marks sit on their base letter, not beside it.
TEST_F(TextLayoutTest, MarksArePlacedOnTheirBase) {
  // Thai ko kai + sara ii + mai ek; Vietnamese E + dot below + circumflex,
  // which the display font draws as one composed letter.
  for (const auto& [text, base] :
       {std::pair{"\u0E01\u0E35\u0E48", "\u0E01"}, std::pair{"E\u0323\u0302", "E"}}) {
    SCOPED_TRACE(text);
    const LaidOutText alone = layout.Layout(base, Style(40.0f));
    const LaidOutText marked = layout.Layout(text, Style(40.0f));
    EXPECT_EQ(marked.missingGlyphs, 0);
    EXPECT_NEAR(marked.width, alone.width, 2.0f) << "marks take no room of their own";
    float top = 0.0f;
    for (const LaidOutGlyph& g : marked.glyphs) top = std::max(top, g.max.y);
    float baseTop = -1e9f;
    for (const LaidOutGlyph& g : alone.glyphs) baseTop = std::max(baseTop, g.max.y);
    EXPECT_GT(top, baseTop + 5.0f) << "the marks reach above the letter";
  }
}

// Texts without spaces wrap where ICU finds a break: between kana and
// kanji, between Thai words (never before a mark).
TEST_F(TextLayoutTest, ScriptsWithoutSpacesWrapAtTheirBreakOpportunities) {
  const std::string japanese = "\u3069\u3053\u304B\u3092\u30BF\u30C3\u30D7\u3067\u518D\u958B";
  const std::string thai =
      "\u0E41\u0E15\u0E30\u0E17\u0E35\u0E48\u0E43\u0E14\u0E01\u0E47\u0E44\u0E14\u0E49"
      "\u0E40\u0E1E\u0E37\u0E48\u0E2D\u0E40\u0E25\u0E48\u0E19\u0E15\u0E48\u0E2D";
  for (const auto& [text, language] : {std::pair{japanese, "ja"}, std::pair{thai, "th"}}) {
    SCOPED_TRACE(language);
    TextStyle style = Style(40.0f);
    style.language = language;
    const float width = layout.Layout(text, style).width;
    style.maxWidth = width * 0.4f;
    const LaidOutText out = layout.Layout(text, style);
    EXPECT_GE(out.lines.size(), 3u);
    EXPECT_EQ(out.missingGlyphs, 0);
    for (const LaidOutLine& line : out.lines) {
      EXPECT_LE(line.width, style.maxWidth + 0.5f);
      EXPECT_GT(line.glyphCount, 0u);
    }
  }
  // One Thai word a line in a box too narrow for any: touch / at / where /
  // ever / to / play / on, never inside a word.
  TextStyle style = Style(40.0f, 1.0f);
  style.language = "th";
  const LaidOutText words = layout.Layout(thai, style);
  std::vector<std::size_t> starts;
  for (const LaidOutLine& line : words.lines) starts.push_back(line.firstCharacter);
  EXPECT_EQ(starts, (std::vector<std::size_t>{0, 3, 6, 8, 13, 18, 22}));
}

TEST(FontLibrary, AFolderWithoutFontsIsALogLineNotACrash) {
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
