// Reduced motion in the real game: the same smash with gentler motion.

#include <algorithm>
#include <cmath>

#include "camera_fx/CameraLogic.h"
#include "camera_fx/CameraRenderTexture.h"
#include "core/ComfortManager.h"
#include "terrain/BlockManager.h"
#include "terrain/BlockPattern.h"
#include "tests/scenarios/GameFixture.h"

namespace quobble {
namespace {

struct Motion {
  float tremble = 0.0f;      // largest ceiling offset during the warning, world units
  float shake = 0.0f;        // largest camera shake after the impact, world units
  float fringe = 0.0f;       // largest red channel offset after the impact
  bool fringeRises = false;  // the offset grew from one frame to the next: a flicker
};

class ComfortRunTest : public GameFixture {
 protected:
  Motion OneSmash(bool reduced) {
    options.reducedMotion = reduced;
    Build();
    EXPECT_EQ(ComfortManager::Instance()->ReducedMotion(), reduced);
    EXPECT_TRUE(StartRunInGame());
    int impacts = 0;
    GameManager::OnSmash.Subscribe([&impacts] { ++impacts; }, this);
    Motion m;
    for (int i = 0; i < 60 * 12 && impacts == 0; ++i) {
      Frames(1);
      if (BlockManager::Instance()->IsShaking())
        m.tremble = std::max(m.tremble, std::fabs(BlockPattern::GlobalTopBlockPosition()));
    }
    float lastFringe = 1.0f;
    for (int i = 0; i < 30; ++i) {
      m.shake = std::max(m.shake, std::fabs(CameraLogic::Instance()->ShakeOffset().y));
      const float fringe = std::fabs(CameraRenderTexture::Instance()->Mat.GetFloat("_RedX"));
      m.fringe = std::max(m.fringe, fringe);
      m.fringeRises = m.fringeRises || fringe > lastFringe + 1e-7f;
      lastFringe = fringe;
      Frames(1);
    }
    GameManager::OnSmash.Unsubscribe(static_cast<const void*>(this));
    EXPECT_EQ(impacts, 1);
    return m;
  }
};

TEST_F(ComfortRunTest, ReducedMotionLowersTheShakesButKeepsTheWarningVisible) {
  const Motion normal = OneSmash(false);
  const Motion reduced = OneSmash(true);
  EXPECT_GT(normal.tremble, 0.05f);
  EXPECT_GT(normal.shake, 0.05f);
  EXPECT_LE(reduced.tremble, normal.tremble * ComfortManager::kReducedTremble + 1e-4f);
  EXPECT_LE(reduced.shake, normal.shake * 0.5f);
  EXPECT_GT(reduced.tremble, 0.02f) << "the ceiling still trembles";
  EXPECT_TRUE(normal.fringeRises) << "the channels flicker";
  EXPECT_FALSE(reduced.fringeRises) << "one steady fringe fading out";
  EXPECT_GT(reduced.fringe, 0.0f);
  EXPECT_LE(reduced.fringe, normal.fringe);
}

}  // namespace
}  // namespace quobble
