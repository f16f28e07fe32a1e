// The powerups in the real game: the automatic first roll and a Jammed Up run.

#include <nlohmann/json.hpp>

#include "platform/render/ParticleSystem.h"
#include "powerups/PowerupManager.h"
#include "tests/scenarios/GameFixture.h"

namespace quobble {
namespace {

using attachType = PowerupManager::attachType;

class PowerupRunTest : public GameFixture {
 protected:
  PowerupManager& Powerups() { return *PowerupManager::Instance(); }
  std::string Current() {
    const Powerup* p = Powerups().CurrentPowerup();
    return p ? p->ID() : "None";
  }
  bool Smashing() { return Director().isPerformingSmashRoutine; }
  // Runs to the start of the next smash and then to its end; the smash's
  // start time through `start`.
  bool NextSmash(float& start) {
    if (!RunUntil([&] { return Smashing(); }, 60 * 60)) return false;
    start = Director().lastSmashTime;
    return RunUntil([&] { return !Smashing(); }, 60 * 60);
  }
  bool AnyPlaying(attachType type) {
    for (const VFX_BlockAttachmentLogic* a : Powerups().attachmentList)
      if (a->attachmentType == type && a->ps->IsPlaying()) return true;
    return false;
  }
};

TEST_F(PowerupRunTest, TheFirstRollHappensByItselfAndTheMenuEmptiesThePowerupAfterTheRun) {
  UseCrushOnlyLibrary();
  Build();
  Director().InstantKill = true;
  Frames(2);
  EXPECT_EQ(Current(), "fullstop");
  EXPECT_EQ(summary.Build()["powerup"], "fullstop");
  ASSERT_TRUE(StartRunInGame());
  EXPECT_EQ(Director().lastRunPowerup, "fullstop");
  ASSERT_TRUE(
      RunUntil([&] { return Director().CurrentGameState() == GameState::InMenu; }, 10 * 60 * 60));
  EXPECT_EQ(Current(), "None");
  EXPECT_EQ(summary.Build()["powerup"], "None");
  EXPECT_TRUE(Director().Storage().Load()->rolledPowerup);
}

TEST_F(PowerupRunTest, JammedUpDelaysTheNextSmashAndGlowsAfterADeathThatLeavesHearts) {
  UseCrushOnlyLibrary();
  Build();
  Director().InstantKill = true;  // the first crush leads to the revive, the second ends the run
  Frames(2);
  Director().FixedRoll = true;
  for (int i = 0; i < 8; ++i) Powerups().RollPowerup();
  ASSERT_EQ(Current(), "jammedup");
  ASSERT_TRUE(StartRunInGame());

  float start = 0.0f;
  ASSERT_TRUE(NextSmash(start));
  ASSERT_TRUE(Director().didReviveThisRun);
  // 6 s of crush delay plus the 2 s buffer, once for the crush and once for the revive.
  EXPECT_NEAR(Director().lastSmashTime - start, 16.0f, 0.01f);
  EXPECT_EQ(Powerups().CurrentAttachVFX(), attachType::jammedup);
  EXPECT_TRUE(AnyPlaying(attachType::jammedup));
  Frames(6 * 60 + 5);
  EXPECT_EQ(Powerups().CurrentAttachVFX(), attachType::none);
  EXPECT_FALSE(AnyPlaying(attachType::jammedup));

  // A smash may find the runner on a landmark, out of reach: go on to the end.
  for (int i = 0; i < 5 && Director().CurrentGameState() == GameState::InGame; ++i)
    ASSERT_TRUE(NextSmash(start));
  EXPECT_EQ(Director().CurrentGameState(), GameState::Ending);
  EXPECT_EQ(Powerups().CurrentAttachVFX(), attachType::none) << "no glow after the last death";
  EXPECT_FALSE(AnyPlaying(attachType::jammedup));
}

}  // namespace
}  // namespace quobble
