// A seed plays the same game on every screen and at every display rate, with
// or without the pictures blended between frames: the same track, the same
// smashes at the same frames, the same deaths.

#include <string>

#include "app/FrameBlend.h"
#include "app/GameClock.h"
#include "core/GameManager.h"
#include "terrain/BlockManager.h"
#include "terrain/BlockPattern.h"
#include "tests/scenarios/GameFixture.h"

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
  std::string Play(int width, int height, float displayRate, bool blend = false) {
    GameManager::OnSmash.Unsubscribe(static_cast<const void*>(this));
    BlockManager::OnPatternSpawned.Unsubscribe(static_cast<const void*>(this));
    scene.reset();
    std::filesystem::remove_all(dataDir);
    options.seed = 5;
    options.autoplay = true;
    options.start = true;
    options.width = width;
    options.height = height;
    Build();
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
    for (int played = 0; played < kGameFrames;) {
      for (int n = clock.Advance(1.0f / displayRate); n > 0 && played < kGameFrames; --n) {
        if (blend && n == 1) blending.Capture(*scene);
        Frames(1);
        ++played;
      }
      if (!blend) continue;
      blending.Apply(*scene, clock.Fraction());
      blending.Restore();
    }
    nlohmann::json s = summary.Build();
    s.erase("log_errors");  // counted for the whole process
    s.erase("log_warnings");
    return story + s.dump();
  }
};

TEST_F(DeterminismTest, TheSameSeedPlaysTheSameGameOnEveryScreen) {
  const std::string reference = Play(2436, 1125, 60.0f);
  ASSERT_NE(reference.find("smash"), std::string::npos) << "the bot's game has smashes";
  ASSERT_EQ(reference.find("\"deaths\":0,"), std::string::npos) << "and deaths";
  for (auto [w, h] : {std::pair{800, 600}, {1280, 720}, {1125, 2436}})
    EXPECT_EQ(Play(w, h, 60.0f), reference) << w << "x" << h;
}

TEST_F(DeterminismTest, TheSameSeedPlaysTheSameGameAtEveryDisplayRate) {
  const std::string reference = Play(1280, 720, 60.0f);
  for (float rate : {30.0f, 120.0f, 144.0f})
    EXPECT_EQ(Play(1280, 720, rate), reference) << rate << " Hz";
  EXPECT_EQ(Play(1280, 720, 144.0f, true), reference) << "144 Hz, blended";
}

}  // namespace
}  // namespace quobble
