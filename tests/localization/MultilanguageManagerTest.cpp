/*
 * Follows a language from its name or locale to the sizes and fonts it puts on screen. The first
 * tests cover the free functions that map between SystemLanguage values, codes and locales. The
 * rest build a MultilanguageManager, which picks the language and its LanguageTextOverride when
 * activated, and a MultilanguageAdapter, which applies that override to the UIText beside it on
 * the first frame. The manager's fields are therefore set while its object is inactive, and a
 * frame must run before a label is checked.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "localization/MultilanguageAdapter.h"
#include "localization/MultilanguageManager.h"
#include "platform/Scene.h"
#include "platform/ui/UIText.h"

namespace quobble {
namespace {

TEST(SystemLanguage, CodesOfTheApplicationNames) {
  // The mapping is many to one: both Chinese values give "zh", and Faroese, Unknown and a number
  // outside the enum fall back to "en". A code therefore cannot be turned back into its exact
  // language.
  const std::vector<std::pair<SystemLanguage, const char*>> cases = {
      {SystemLanguage::Faroese, "en"},
      {SystemLanguage::Unknown, "en"},
      {SystemLanguage::English, "en"},
      {SystemLanguage::German, "de"},
      {SystemLanguage::Hebrew, "iw"},
      {SystemLanguage::ChineseSimplified, "zh"},
      {SystemLanguage::ChineseTraditional, "zh"},
      {static_cast<SystemLanguage>(99), "en"},
  };
  for (const auto& [language, code] : cases)
    EXPECT_EQ(languageToCode(language), code) << SystemLanguageName(language);
  // 99 is outside the enum, so the name lookup must check the range before it uses the value as an
  // index.
  EXPECT_EQ(SystemLanguageName(static_cast<SystemLanguage>(99)), "Unknown");
}

// The device's locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, or --language)
// to the language whose texts it shows.
TEST(SystemLanguage, OfLocale) {
  // For Chinese the script or region decides: TW, HK and Hant give Traditional, while CN, SG, Hans
  // and a bare "zh" give Simplified. Hyphen and underscore both separate the parts, "EN_us" shows
  // that case does not matter, and an encoding or "@" suffix leaves the result alone. Older codes
  // such as "iw" and "in" work like "he" and "id", and Serbian, Croatian and Bosnian share one
  // value.
  const std::vector<std::pair<const char*, SystemLanguage>> cases = {
      {"ja_JP.UTF-8", SystemLanguage::Japanese},
      {"ko_KR.UTF-8", SystemLanguage::Korean},
      {"zh_TW", SystemLanguage::ChineseTraditional},
      {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh_Hant", SystemLanguage::ChineseTraditional},
      {"zh-Hant-TW", SystemLanguage::ChineseTraditional},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_SG", SystemLanguage::ChineseSimplified},
      {"zh_Hans", SystemLanguage::ChineseSimplified},
      {"zh", SystemLanguage::ChineseSimplified},
      {"he_IL.UTF-8", SystemLanguage::Hebrew},
      {"iw", SystemLanguage::Hebrew},
      {"nb_NO", SystemLanguage::Norwegian},
      {"nn_NO.UTF-8", SystemLanguage::Norwegian},
      {"no", SystemLanguage::Norwegian},
      {"sr_RS@latin", SystemLanguage::SerboCroatian},
      {"sr", SystemLanguage::SerboCroatian},
      {"hr_HR.UTF-8", SystemLanguage::SerboCroatian},
      {"bs_BA", SystemLanguage::SerboCroatian},
      {"sh", SystemLanguage::SerboCroatian},
      {"id_ID", SystemLanguage::Indonesian},
      {"in", SystemLanguage::Indonesian},
      {"fo_FO", SystemLanguage::Faroese},
      {"ar_EG.UTF-8", SystemLanguage::Arabic},
      {"th_TH", SystemLanguage::Thai},
      {"vi_VN", SystemLanguage::Vietnamese},
      {"el_GR.UTF-8", SystemLanguage::Greek},
      {"uk_UA", SystemLanguage::Ukrainian},
      {"be_BY", SystemLanguage::Belarusian},
      {"ca_ES@valencia", SystemLanguage::Catalan},
      {"eu_ES", SystemLanguage::Basque},
      {"de_DE", SystemLanguage::German},
      {"pt-BR", SystemLanguage::Portuguese},
      {"EN_us", SystemLanguage::English},
      {"xx_YY", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
  };
  for (const auto& [locale, language] : cases)
    EXPECT_EQ(SystemLanguageOfLocale(locale), language) << locale;
  // Every language's locale comes back as that language (Chinese's "zh" is
  // Simplified: the name itself picks Chinese, below).
  for (int i = 0; i + 1 < kSystemLanguageCount; ++i) {
    const auto language = static_cast<SystemLanguage>(i);
    if (language == SystemLanguage::Chinese) continue;
    const std::string name(SystemLanguageName(language));
    EXPECT_EQ(SystemLanguageOfLocale(Culture::LocaleOfLanguage(name)), language) << name;
  }
}

class MultilanguageManagerTest : public ::testing::Test {
 protected:
  // Builds the manager on an inactive object so that the language and overrides are in place
  // before activation makes it choose. The factors 1.5, 2.0 and 0.5 all differ, so the one read
  // back tells which entry was picked. The scene owns the returned component, so the reference is
  // good only as long as the fixture's scene.
  MultilanguageManager& Start(const std::string& language) {
    SceneObject& object = scene.CreateObject("languages");
    object.SetActive(false);
    MultilanguageManager* manager = object.AddComponent<MultilanguageManager>();
    manager->languageOverride = language;
    LanguageTextOverride first;
    first.associatedLanguages = {SystemLanguage::Thai, SystemLanguage::German};
    first.changeSize = true;
    first.sizeMult = 1.5f;
    // The copy names the same languages, so only the order in the list can decide between the two.
    LanguageTextOverride second = first;
    second.sizeMult = 2.0f;
    manager->overrideList = {first, second};
    manager->defaultLang.sizeMult = 0.5f;
    object.SetActive(true);
    return *manager;
  }
  Scene scene;
};

TEST_F(MultilanguageManagerTest, TheFirstOverrideNamingTheLanguageApplies) {
  MultilanguageManager& manager = Start("German");
  EXPECT_EQ(manager.currentSystemLanguage, SystemLanguage::German);
  EXPECT_EQ(manager.CurrentLanguage().sizeMult, 1.5f);
  EXPECT_EQ(manager.currentCultureInfo.Name(), "de");
}

TEST_F(MultilanguageManagerTest, ALanguageNamedOnTheCommandLineIsThatLanguage) {
  // Language names are matched regardless of case and apart from locale codes: "Chinese" gives
  // Chinese itself, while the code "zh" gives ChineseSimplified.
  for (const auto& [named, language] :
       {std::pair{"Chinese", SystemLanguage::Chinese},
        std::pair{"chinesetraditional", SystemLanguage::ChineseTraditional},
        std::pair{"zh", SystemLanguage::ChineseSimplified},
        std::pair{"ja_JP.UTF-8", SystemLanguage::Japanese}}) {
    // A new scene for each name keeps the managers of earlier rounds out of the lookup.
    Scene fresh;
    SceneObject& object = fresh.CreateObject("languages");
    object.SetActive(false);
    MultilanguageManager* manager = object.AddComponent<MultilanguageManager>();
    manager->languageOverride = named;
    object.SetActive(true);
    EXPECT_EQ(manager->currentSystemLanguage, language) << named;
  }
}

TEST_F(MultilanguageManagerTest, WithoutAnOverrideTheDefaultApplies) {
  // French is in neither override's list, so the factor of defaultLang is the one returned.
  EXPECT_EQ(Start("French").CurrentLanguage().sizeMult, 0.5f);
}

// Sizes are whole points: each product is truncated toward zero.
TEST_F(MultilanguageManagerTest, AdapterScalesAndTruncatesTheAuthoredSizesOnTheFirstFrame) {
  Start("Thai");
  SceneObject& label = scene.CreateObject("label");
  // Inactive while the sizes are set, because the adapter takes them over when the label is
  // activated.
  label.SetActive(false);
  UIText& text = *label.AddComponent<UIText>();
  text.fontSize = 21.0f;
  text.minSize = 15.0f;
  text.maxSize = 41.0f;
  MultilanguageAdapter* adapter = label.AddComponent<MultilanguageAdapter>();
  label.SetActive(true);
  // Activation only records the authored sizes; these copies stay unscaled.
  EXPECT_EQ(adapter->normalSize, 21.0f);
  EXPECT_EQ(adapter->minSize, 15.0f);
  EXPECT_EQ(adapter->maxSize, 41.0f);
  scene.Frame(1.0f / 60.0f);
  EXPECT_EQ(text.fontSize, 31.0f) << "21 x 1.5 = 31.5";
  EXPECT_EQ(text.minSize, 22.0f) << "15 x 1.5 = 22.5";
  EXPECT_EQ(text.maxSize, 61.0f) << "41 x 1.5 = 61.5";
  // Scaling the already scaled 31 again would give 46.
  scene.Frame(1.0f / 60.0f);  // applied once only
  EXPECT_EQ(text.fontSize, 31.0f);
}

TEST(MultilanguageAdapter, ScaledSizesTruncateTowardZero) {
  // Each row is size, factor and expected result. 9 x 0.1 = 0.9 becomes 0, where rounding would
  // give 1. 10 x 0.7 needs care: the float product rounds to exactly 7, but in double precision
  // 0.7f gives about 6.9999999, which would truncate to 6.
  const std::vector<std::tuple<float, float, float>> cases = {
      {21.0f, 1.5f, 31.0f}, {10.0f, 0.7f, 7.0f}, {29.0f, 0.9f, 26.0f},
      {20.0f, 1.1f, 22.0f}, {0.0f, 2.0f, 0.0f},  {9.0f, 0.1f, 0.0f},
  };
  for (const auto& [size, factor, expected] : cases)
    EXPECT_EQ(MultilanguageAdapter::ScaledSize(size, factor), expected) << size << " x " << factor;
}

// The font and style of the language's override replace the display's.
TEST_F(MultilanguageManagerTest, AdapterAppliesTheLanguagesFontAndStyle) {
  SceneObject& object = scene.CreateObject("languages");
  object.SetActive(false);
  MultilanguageManager* manager = object.AddComponent<MultilanguageManager>();
  // Given as a locale and not as a name, so the override is found through the locale mapping.
  manager->languageOverride = "ja_JP.UTF-8";
  LanguageTextOverride japanese;
  japanese.associatedLanguages = {SystemLanguage::Japanese};
  japanese.changeFont = true;
  japanese.overrideFont = "NotoSansCJKjp-Bold";
  japanese.changeFontStyle = true;
  japanese.fontStyle = FontStyle::Italic;
  manager->overrideList = {japanese};
  object.SetActive(true);
  SceneObject& label = scene.CreateObject("label");
  // The size is set before the adapter is added, so 29 is what it starts from.
  label.AddComponent<UIText>()->fontSize = 29.0f;
  label.AddComponent<MultilanguageAdapter>();
  scene.Frame(1.0f / 60.0f);
  const UIText& text = *label.GetComponent<UIText>();
  EXPECT_EQ(text.font, "NotoSansCJKjp-Bold");
  EXPECT_EQ(text.fontStyle, FontStyle::Italic);
  EXPECT_EQ(text.fontSize, 29.0f) << "no size factor: the size stays";
}

}  // namespace
}  // namespace quobble
