// Damaged font files and a fonts.json naming fonts that are not there: each
// is named in a Warning, and texts take the next font of the fallback order.
// Fonts are read when a text first needs them, laying out as if all were.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/DeferredWork.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/text/FontFileCheck.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "tests/TestFolder.h"

namespace quobble {
namespace {

namespace fs = std::filesystem;

std::string ShippedFont(const std::string& file) {
  return Files::Read(Resources().PathOf("Fonts/" + file)).value();
}

std::string Flipped(std::string bytes, std::size_t at) {
  bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
  return bytes;
}

TEST(FontFileCheck, AFontCutShortOrWithAFlippedBitIsRefused) {
  const std::string font = ShippedFont("NotoSansHebrew-Bold.ttf");
  std::string error;
  EXPECT_TRUE(FontFileCheck::Check(font, error)) << error;
  const struct {
    std::string bytes;
    const char* problem;
  } cases[] = {
      {font.substr(0, font.size() / 2), "reaches past the end of the file"},
      {font.substr(0, 40), "table directory reaches past the end"},
      {font.substr(0, 5), "too short"},
      {Flipped(font, 0), "not a TrueType or OpenType font"},
      {Flipped(font, 20), "reaches past the end"},  // the first table's offset
      {Flipped(font, font.size() / 2), "does not match its checksum"},
      {Flipped(font, font.size() - 1), "does not match its checksum"},
      {std::string(font.size(), '\0'), "not a TrueType"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(FontFileCheck::Check(c.bytes, error)) << c.problem;
    EXPECT_NE(error.find(c.problem), std::string::npos) << error;
  }
}

TEST(FontLibrary, DamagedFontsAndUnknownNamesAreWarnedAndTextsTakeTheNextFont) {
  const fs::path root = FreshTestFolder("fonts");
  fs::create_directories(root / "Fonts");
  const auto write = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(root / "Fonts" / name, std::ios::binary) << bytes;
  };
  write("QuobbleRounded-Bold.ttf", ShippedFont("QuobbleRounded-Bold.ttf"));
  const std::string thai = ShippedFont("NotoSansThai-Bold.ttf");
  write("NotoSansThai-Bold.ttf", thai.substr(0, thai.size() / 2));
  write("NotoSansHebrew-Bold.ttf", Flipped(ShippedFont("NotoSansHebrew-Bold.ttf"), 3000));
  write("fonts.json", R"({"fallback": ["NotoSansHebrew-Bold", "QuobbleRounded-Bold", "Nope-Bold"],
                          "languages": {"Thai": "NotoSansThai-Bold", "Greek": "Greek-Bold"}})");
  LogCapture log;
  const FontLibrary fonts{Resources(root)};
  // Names of no file are known at once; a damaged file when a text first needs it.
  EXPECT_EQ(log.CountOf(LogType::Warning), 2u);
  EXPECT_TRUE(log.Contains("Fonts/fonts.json: the fallback order names the font 'Nope-Bold'"));
  EXPECT_TRUE(log.Contains("Fonts/fonts.json: Greek names the font 'Greek-Bold'"));
  ASSERT_NE(fonts.Default(), nullptr);
  EXPECT_EQ(fonts.Default()->Name(), "QuobbleRounded-Bold");
  EXPECT_EQ(fonts.FindOrDefault("NotoSansThai-Bold"), fonts.Default());
  EXPECT_EQ(fonts.FontFor(U'A', fonts.FindOrDefault("NotoSansHebrew-Bold")), fonts.Default());
  EXPECT_EQ(log.CountOf(LogType::Error), 0u);
  EXPECT_EQ(log.CountOf(LogType::Warning), 4u) << "each damaged file is read and named once";
  EXPECT_TRUE(log.Contains("NotoSansThai-Bold.ttf is skipped: its table"));
  EXPECT_TRUE(log.Contains("NotoSansHebrew-Bold.ttf is skipped"));
}

// A start reads only the fonts of the texts it lays out, and a text laid out
// with fonts read on demand is the one every font read up front gives.
TEST(FontLibrary, AFontIsReadWhenATextFirstNeedsItAndTheTextIsTheSameAsWithEveryFontRead) {
  FontLibrary lazy{Resources()};
  FontLibrary eager{Resources()};
  DeferredWork atOnce;
  lazy.LoadLater(atOnce);
  EXPECT_EQ(lazy.LoadedCount(), 0) << "work that runs at once leaves the files to their first text";
  DeferredWork heldBack;
  heldBack.HoldBack();
  eager.LoadLater(heldBack);
  EXPECT_EQ(eager.LoadedCount(), 0);
  EXPECT_EQ(heldBack.Pending(), 8u) << "a piece per font file";
  while (heldBack.Run(1000.0)) {
  }
  EXPECT_EQ(eager.LoadedCount(), 8);

  TextLayout lazyLayout(lazy);
  TextLayout eagerLayout(eager);
  const struct {
    const char* text;
    const char* font;
    int read;  // font files the lazy library has read after the text
  } cases[] = {
      {"TAP TO START 1,234", "", 1},
      {"\u65e5\u672c\u8a9e START", "", 5},  // fallback: Arabic, Hebrew, Thai, then Japanese
      {"\u0645\u0631\u062d\u0628\u0627 2 OK", "NotoSansArabic-Bold", 5},
      {"\ud55c\uad6d\uc5b4 12", "NotoSansCJKkr-Bold", 6},
      {"\u7e41\u9ad4\u4e2d\u6587", "NotoSansCJKtc-Bold", 7},
  };
  for (const auto& c : cases) {
    TextStyle style;
    style.pixelSize = 40.0f;
    style.font = c.font;
    const LaidOutText read = lazyLayout.Layout(c.text, style);
    const LaidOutText given = eagerLayout.Layout(c.text, style);
    EXPECT_EQ(lazy.LoadedCount(), c.read) << c.text;
    EXPECT_EQ(read.missingGlyphs, 0) << c.text;
    EXPECT_EQ(read.width, given.width) << c.text;
    ASSERT_EQ(read.glyphs.size(), given.glyphs.size()) << c.text;
    for (std::size_t i = 0; i < read.glyphs.size(); ++i) {
      const LaidOutGlyph &a = read.glyphs[i], &b = given.glyphs[i];
      EXPECT_TRUE(a.min == b.min && a.max == b.max && a.uvMin == b.uvMin && a.uvMax == b.uvMax)
          << c.text << ", glyph " << i;
    }
  }
}

}  // namespace
}  // namespace quobble
