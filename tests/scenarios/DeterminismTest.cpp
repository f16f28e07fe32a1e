// A seed plays the same game on every screen and at every display rate, with
// or without the pictures blended between frames: the same track, the same
// smashes at the same frames, the same deaths, the same texts on screen, and
// the same draws of the game's and the effects' random streams.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "app/FrameBlend.h"
#include "app/GameClock.h"
#include "core/GameManager.h"
#include "localization/TextData.h"
#include "platform/ui/UIDump.h"
#include "terrain/BlockManager.h"
#include "terrain/BlockPattern.h"
#include "tests/scenarios/GameFixture.h"
#include "ui/UIManager.h"

namespace quobble {
namespace {

constexpr int kGameFrames = 3 * 60 * 60;  // three minutes

class DeterminismTest : public GameFixture {
 protected:
  void TearDown() override {
    GameManager::OnSmash.Unsubscribe(static_cast<const void*>(this));
    BlockManager::OnPatternSpawned.Unsubscribe(static_cast<const void*>(this));
    GameFixture::TearDown();
  }

  // The seeded bot game on a screen of the given size, its game frames given
  // out by the display frames of `displayRate` Hz. What happened, as text:
  // every pattern laid (its distance and name), every smash (its game frame and
  // the runner's x), and the summary's counts. With `blend` each display
  // frame's objects are blended for drawing and put back, as in a window.
  std::string Play(int width, int height, float displayRate, bool blend = false,
                   int frames = kGameFrames, std::uint32_t seed = 5) {
    GameManager::OnSmash.Unsubscribe(static_cast<const void*>(this));
    BlockManager::OnPatternSpawned.Unsubscribe(static_cast<const void*>(this));
    BuildBotGame(seed, width, height);
    std::string story;
    GameManager::OnSmash.Subscribe(
        [this, &story] {
          const SceneObject* runner = Director().MainRunner();
          story += "smash " + std::to_string(scene->time.frameCount) + " at " +
                   (runner ? std::to_string(runner->transform.Position().x) : "-") + "\n";
        },
        this);
    BlockManager::OnPatternSpawned.Subscribe(
        [&story](BlockPattern* p, float distance, float) {
          story += "pattern " + std::to_string(distance) + " " + p->Object().Name() + "\n";
        },
        this);
    GameClock clock;
    FrameBlend blending;
    for (int played = 0; played < frames;) {
      for (int n = clock.Advance(1.0f / displayRate); n > 0 && played < frames; --n) {
        if (blend && n == 1) blending.Capture(*scene);
        Frames(1);
        ++played;
        if (eachFrame) story += eachFrame();
      }
      if (!blend) continue;
      blending.Apply(*scene, clock.Fraction());
      blending.Restore();
    }
    nlohmann::json s = summary.Build();
    s.erase("log_errors");  // counted for the whole process
    s.erase("log_warnings");
    // The streams' next draws: equal only when every draw before was made.
    story += "streams " + std::to_string(scene->random.Range(0, 1 << 30)) + " " +
             std::to_string(scene->effectsRandom.Range(0, 1 << 30)) + "\n";
    return story + s.dump();
  }

  // The texts the UI dump lists on the screen canvas, and the exclamations
  // under the runner (on the world canvas, where what else is in view depends
  // on the screen's shape), sorted: one line.
  std::string ShownTexts() const {
    const nlohmann::json dump = UIDump::Build(*scene, UIScreen::From(scene->screen));
    const TextData& texts = UIManager::CurrentTexts();
    const auto exclamation = [&texts](const std::string& t) {
      for (const auto* list : {&texts.alive_normal, &texts.alive_close, &texts.dead})
        if (std::find(list->begin(), list->end(), t) != list->end()) return true;
      return false;
    };
    std::vector<std::string> shown;
    for (const nlohmann::json& e : dump["elements"]) {
      if (!e.contains("text")) continue;
      const std::string path = e["path"].get<std::string>();
      const std::string text = e["text"].get<std::string>();
      if (path.rfind("ScreenCanvas/", 0) == 0 || exclamation(text)) shown.push_back(text);
    }
    std::sort(shown.begin(), shown.end());
    std::string line;
    for (const std::string& t : shown) line += t + "|";
    return line + "\n";
  }

  std::function<std::string()> eachFrame;  // appended to the story after every game frame
};

TEST_F(DeterminismTest, TheSameSeedPlaysTheSameGameOnEveryScreen) {
  const std::string reference = Play(2436, 1125, 60.0f);
  ASSERT_NE(reference.find("smash"), std::string::npos) << "the bot's game has smashes";
  ASSERT_EQ(reference.find("\"deaths\":0,"), std::string::npos) << "and deaths";
  for (auto [w, h] : {std::pair{800, 600}, {1280, 720}, {1125, 2436}, {3840, 1080}})
    EXPECT_EQ(Play(w, h, 60.0f), reference) << w << "x" << h;
}

// A first run from a fresh record (the tutorial, then the game), frame for
// frame: the smash's exclamation, the HUD and the prompts read the same on a
// 4:3, a 16:9, the reference and a 32:9 screen. The impact's effects once drew
// from the game's stream as many times as crush columns were in view.
TEST_F(DeterminismTest, TheSameSeedShowsTheSameTextsOnEveryScreen) {
  constexpr int kFrames = 150 * 60;  // the tutorial and several smashes after it
  eachFrame = [this] { return std::to_string(scene->time.frameCount) + " " + ShownTexts(); };
  const std::string reference = Play(2436, 1125, 60.0f, false, kFrames, 1);
  ASSERT_NE(reference.find("smash"), std::string::npos);
  for (auto [w, h] : {std::pair{1024, 768}, {1280, 720}, {3840, 1080}}) {
    const std::string other = Play(w, h, 60.0f, false, kFrames, 1);
    const auto first =
        std::mismatch(reference.begin(), reference.end(), other.begin(), other.end()).first;
    const std::size_t at = reference.rfind('\n', std::size_t(first - reference.begin()));
    const std::size_t line = at == std::string::npos ? 0 : at + 1;
    EXPECT_TRUE(other == reference) << w << "x" << h << " differs from this line on:\n"
                                    << reference.substr(line, 200) << "\n"
                                    << other.substr(line, 200);
  }
}

// The page leaves what the menu's first frame does not need (most of the
// pattern library, the pool's parked objects) for the frames after it: a run
// started before any of that work is done, or while it goes on a piece a
// frame, plays the same game. Only the looks may differ: parking an object
// draws from the effects' stream, and a parked floating text is a UI element.
TEST_F(DeterminismTest, TheSameSeedPlaysTheSameGameWhileTheStartsWorkWaits) {
  constexpr int kFrames = 60 * 60;
  const auto game = [](const std::string& story) {
    const std::string noLooks =
        std::regex_replace(story, std::regex("(streams [0-9]+) [0-9]+"), "$1");
    return std::regex_replace(noLooks, std::regex(R"("ui_elements":[0-9]+,)"), "");
  };
  const std::string reference = game(Play(1280, 720, 60.0f, false, kFrames));
  holdBackStartWork = true;
  EXPECT_EQ(game(Play(1280, 720, 60.0f, false, kFrames)), reference) << "none of the work done";
  eachFrame = [this] {
    scene->deferred.Run(0.0);
    return std::string();
  };
  EXPECT_EQ(game(Play(1280, 720, 60.0f, false, kFrames)), reference) << "a piece a frame";
}

TEST_F(DeterminismTest, TheSameSeedPlaysTheSameGameAtEveryDisplayRate) {
  const std::string reference = Play(1280, 720, 60.0f);
  for (float rate : {30.0f, 120.0f, 144.0f})
    EXPECT_EQ(Play(1280, 720, rate), reference) << rate << " Hz";
  EXPECT_EQ(Play(1280, 720, 144.0f, true), reference) << "144 Hz, blended";
}

}  // namespace
}  // namespace quobble
