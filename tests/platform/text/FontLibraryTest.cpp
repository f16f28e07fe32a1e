// Damaged font files and a fonts.json naming fonts that are not there: each
// is named in a Warning, and texts take the next font of the fallback order.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/text/FontFileCheck.h"
#include "platform/text/FontLibrary.h"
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
  EXPECT_EQ(log.CountOf(LogType::Error), 0u);
  EXPECT_EQ(log.CountOf(LogType::Warning), 6u);
  EXPECT_TRUE(log.Contains("NotoSansThai-Bold.ttf is skipped: its table"));
  EXPECT_TRUE(log.Contains("NotoSansHebrew-Bold.ttf is skipped"));
  EXPECT_TRUE(log.Contains("Fonts/fonts.json: the fallback order names the font 'Nope-Bold'"));
  EXPECT_TRUE(log.Contains("Fonts/fonts.json: Thai names the font 'NotoSansThai-Bold'"));
  EXPECT_TRUE(log.Contains("Fonts/fonts.json: Greek names the font 'Greek-Bold'"));
  ASSERT_NE(fonts.Default(), nullptr);
  EXPECT_EQ(fonts.Default()->Name(), "QuobbleRounded-Bold");
  EXPECT_EQ(fonts.FindOrDefault("NotoSansThai-Bold"), fonts.Default());
  EXPECT_EQ(fonts.FontFor(U'A', fonts.FindOrDefault("NotoSansHebrew-Bold")), fonts.Default());
}

}  // namespace
}  // namespace quobble
