#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "app/GameRunner.h"
#include "app/RunSummary.h"
#include "localization/MultilanguageManager.h"
#include "platform/Scene.h"
#include "platform/text/FontLibrary.h"

namespace quobble {
namespace {

namespace fs = std::filesystem;

// Each language gets the font of its script (and the Han forms of its own
// CJK language) and its size factor; the others keep the defaults.
TEST(LocalizationAssembly, EveryLanguageGetsItsFontAndSize) {
  const std::vector<std::tuple<const char*, const char*, float>> cases = {
      {"Japanese", "NotoSansCJKjp-Bold", 1.0f},
      {"Korean", "NotoSansCJKkr-Bold", 1.0f},
      {"Chinese", "NotoSansCJKsc-Bold", 1.0f},
      {"ChineseSimplified", "NotoSansCJKsc-Bold", 1.0f},
      {"ChineseTraditional", "NotoSansCJKtc-Bold", 1.0f},
      {"Arabic", "NotoSansArabic-Bold", 1.0f},
      {"Hebrew", "NotoSansHebrew-Bold", 1.1f},
      {"Thai", "NotoSansThai-Bold", 1.1f},
      {"German", "", 0.9f},
      {"Russian", "", 1.0f},
      {"English", "", 1.0f},
  };
  const FontLibrary fonts{Resources()};
  const fs::path folder = fs::path(::testing::TempDir()) / "localization-assembly";
  for (const auto& [language, font, factor] : cases) {
    SCOPED_TRACE(language);
    Options options;
    options.headless = true;
    options.dataDir = folder.string();
    options.language = language;
    Scene scene;
    RunSummary summary;
    PrepareScene(scene, options, "quobble", summary);
    const LanguageTextOverride& lang = MultilanguageManager::Instance()->CurrentLanguage();
    EXPECT_EQ(lang.changeFont, *font != '\0');
    EXPECT_EQ(lang.changeFont ? lang.overrideFont : "", font);
    if (lang.changeFont) {
      EXPECT_NE(fonts.Find(lang.overrideFont), nullptr) << "shipped";
    }
    EXPECT_FLOAT_EQ(lang.changeSize ? lang.sizeMult : 1.0f, factor);
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace quobble
