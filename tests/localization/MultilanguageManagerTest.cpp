#include <gtest/gtest.h>

#include "localization/MultilanguageAdapter.h"
#include "localization/MultilanguageManager.h"
#include "platform/Scene.h"
#include "platform/render/TextRenderer.h"

namespace quobble {
namespace {

TEST(SystemLanguage, CodesOfTheApplicationNames) {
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
  EXPECT_EQ(SystemLanguageName(static_cast<SystemLanguage>(99)), "Unknown");
}

TEST(SystemLanguage, OfLocale) {
  const std::vector<std::pair<const char*, SystemLanguage>> cases = {
      {"de_DE", SystemLanguage::German},
      {"pt-BR", SystemLanguage::Portuguese},
      {"zh_TW", SystemLanguage::ChineseTraditional},
      {"zh_Hans", SystemLanguage::ChineseSimplified},
      {"zh", SystemLanguage::Chinese},
      {"nb_NO", SystemLanguage::Norwegian},
      {"he_IL", SystemLanguage::Hebrew},
      {"fo", SystemLanguage::Faroese},
      {"EN_us", SystemLanguage::English},
      {"xx_YY", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
  };
  for (const auto& [locale, language] : cases)
    EXPECT_EQ(SystemLanguageOfLocale(locale), language) << locale;
  // Every language name given on the command line comes back as itself.
  for (int i = 0; i + 1 < kSystemLanguageCount; ++i) {
    const auto language = static_cast<SystemLanguage>(i);
    const std::string name(SystemLanguageName(language));
    EXPECT_EQ(SystemLanguageOfLocale(Culture::LocaleOfLanguage(name)), language) << name;
  }
}

class MultilanguageManagerTest : public ::testing::Test {
 protected:
  MultilanguageManager& Start(const std::string& language) {
    SceneObject& object = scene.CreateObject("languages");
    object.SetActive(false);
    MultilanguageManager* manager = object.AddComponent<MultilanguageManager>();
    manager->languageOverride = language;
    LanguageTextOverride first;
    first.associatedLanguages = {SystemLanguage::Thai, SystemLanguage::German};
    first.changeSize = true;
    first.sizeMult = 1.5f;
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

TEST_F(MultilanguageManagerTest, WithoutAnOverrideTheDefaultApplies) {
  EXPECT_EQ(Start("French").CurrentLanguage().sizeMult, 0.5f);
}

TEST_F(MultilanguageManagerTest, AdapterScalesTheAuthoredSizeOnTheFirstFrame) {
  Start("Thai");
  SceneObject& label = scene.CreateObject("label");
  label.SetActive(false);
  label.AddComponent<TextRenderer>()->fontSize = 0.8f;
  MultilanguageAdapter* adapter = label.AddComponent<MultilanguageAdapter>();
  adapter->minSize = 0.4f;
  adapter->maxSize = 1.0f;
  label.SetActive(true);
  EXPECT_EQ(adapter->normalSize, 0.8f);
  scene.Frame(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(label.GetComponent<TextRenderer>()->fontSize, 1.2f);
  EXPECT_FLOAT_EQ(adapter->minSize, 0.6f);
  EXPECT_FLOAT_EQ(adapter->maxSize, 1.5f);
  scene.Frame(1.0f / 60.0f);  // applied once only
  EXPECT_FLOAT_EQ(label.GetComponent<TextRenderer>()->fontSize, 1.2f);
}

}  // namespace
}  // namespace quobble
