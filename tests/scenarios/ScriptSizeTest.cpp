// Every script at the size of the Latin text: the ink of each label of the
// menu and of a run's first frames, in each language with a script of its own,
// against the same label's ink in English (its cap height, the labels being
// capitals), at the 2436×1125 reference.

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/UIDump.h"
#include "tests/scenarios/GameFixture.h"

namespace quobble {
namespace {

// The ink a label needs at least, as a share of the English label's.
constexpr float kLeastInkShare = 0.85f;

class ScriptSizeTest : public GameFixture {
 protected:
  // Ink height in screen pixels of each shown text, by its path; the menu's
  // after it settled, then a run's with the hold hints shown.
  std::map<std::string, float> InkOf(const std::string& language) {
    scene.reset();
    driver.reset();
    options.language = language;
    Build();
    scene->textLayout = &layout;
    scene->screen = Screen::Whole(2436, 1125);
    std::map<std::string, float> ink;
    Frames(90);
    Collect(ink);
    EXPECT_TRUE(StartRunInGame()) << language;
    Frames(20);
    Collect(ink);
    return ink;
  }

  FontLibrary fonts{Resources()};
  TextLayout layout{fonts};

  void Collect(std::map<std::string, float>& ink) {
    const nlohmann::json dump = UIDump::Build(*scene, UIScreen::From(scene->screen));
    for (const auto& e : dump["elements"])
      if (e.contains("ink_height") && e["lines"].get<int>() == 1)
        ink[e["path"].get<std::string>()] = e["ink_height"].get<float>();
  }
};

TEST_F(ScriptSizeTest, EveryScriptIsInkedAtLeastNearlyAsTallAsTheLatinCapitals) {
  const std::map<std::string, float> english = InkOf("English");
  ASSERT_GT(english.size(), 5u);
  for (const char* language : {"Arabic", "Hebrew", "Thai", "Japanese", "Korean", "Chinese"}) {
    const std::map<std::string, float> other = InkOf(language);
    int compared = 0;
    for (const auto& [path, ink] : other) {
      const auto latin = english.find(path);
      if (latin == english.end() || latin->second <= 0.0f) continue;
      ++compared;
      EXPECT_GE(ink, kLeastInkShare * latin->second)
          << language << " " << path << ": " << ink << " px against " << latin->second;
    }
    EXPECT_GT(compared, 5) << language;
  }
}

}  // namespace
}  // namespace quobble
