/*
 * Checks how the manager picks a powerup and how the director acts on the effects. The first roll
 * happens in the first frame, once the director is initialized, so the tests run a frame before
 * they roll by hand. Effects switched on through Use come on top of the rolled choice and do not
 * replace it as the current powerup.
 */
#include "powerups/DualPowerup.h"
#include "tests/powerups/PowerupFixture.h"

namespace quobble {
namespace {

class PowerupRollTest : public PowerupFixture {
 protected:
  PowerupRollTest() {
    AddDirector();
    AddManager();
  }
  std::string Current() const {
    return manager->CurrentPowerup() ? manager->CurrentPowerup()->ID() : "None";
  }
};

TEST_F(PowerupRollTest, TheFirstRollOnANewRecordIsFullStopAndTheNextOnesAreRandom) {
  Frame();  // the roll waits for an initialized director
  EXPECT_EQ(Current(), "fullstop");
  EXPECT_TRUE(manager->FullStop);
  EXPECT_TRUE(director->currentPlayerSave.rolledPowerup);
  int fullStops = 0;
  for (int i = 0; i < 50; ++i) {
    manager->RollPowerup();
    fullStops += Current() == "fullstop";
  }
  // About 3.9 are expected: seven rolls in ten give a single, and one single in nine is fullstop.
  // Pairs containing fullstop have a different id and are not counted.
  EXPECT_LT(fullStops, 25);
}

TEST_F(PowerupRollTest, ARollSwitchesThePreviousChoiceOffFirst) {
  Frame();
  director->FixedRoll = true;  // the singles in catalogue order, from index 0
  manager->RollPowerup();
  EXPECT_EQ(Current(), "highcrushzone");
  EXPECT_FALSE(manager->FullStop);
  EXPECT_TRUE(manager->EasyUpper);
  manager->SetNoPowerup();
  EXPECT_EQ(Current(), "None");
  EXPECT_FALSE(manager->EasyUpper);
}

TEST_F(PowerupRollTest, TheFixedRollWalksTheSinglesAndWrapsButTheFirstRollStaysFullStop) {
  director->FixedRoll = true;
  Frame();
  EXPECT_EQ(Current(), "fullstop");
  std::vector<std::string> order;
  // Nine singles and ten rolls: position 8 is the last single and position 9 is the first one
  // again. The initial fullstop does not use up a step.
  for (int i = 0; i < 10; ++i) {
    manager->RollPowerup();
    order.push_back(Current());
  }
  EXPECT_EQ(order.front(), "highcrushzone");
  EXPECT_EQ(order[8], "duplicate");
  EXPECT_EQ(order[9], "highcrushzone");
  EXPECT_FALSE(manager->IsRolling()) << "no animation with the fixed roll";
}

TEST_F(PowerupRollTest, AboutThreeRollsInTenGiveAPair) {
  Frame();
  constexpr int kRolls = 3000;
  int pairs = 0;
  for (int i = 0; i < kRolls; ++i) {
    manager->RollPowerup();
    pairs += dynamic_cast<const DualPowerup*>(manager->CurrentPowerup()) != nullptr;
  }
  // Over 3000 rolls the share has a standard deviation of about 0.008, so the tolerance is more
  // than three times that.
  EXPECT_NEAR(double(pairs) / kRolls, 0.3, 0.03);
}

TEST_F(PowerupRollTest, TheAnimationEndsFiveSecondsAfterTheLastRoll) {
  Frame();
  ASSERT_TRUE(manager->IsRolling());
  Seconds(3.0f);
  // Rolling again restarts the five seconds. After the next 4.5 seconds the first roll is 7.5
  // seconds old, yet the animation still runs, and it ends about 8 seconds after the start.
  manager->RollPowerup();
  const std::string chosen = Current();
  Seconds(4.5f);
  EXPECT_TRUE(manager->IsRolling());
  Seconds(0.6f);
  EXPECT_FALSE(manager->IsRolling());
  EXPECT_EQ(Current(), chosen);
}

// The director reads the effects and drives the roll's lifecycle.
TEST_F(PowerupRollTest, TheDirectorReadsTheEffectsAndEmptiesThePowerupInTheMenu) {
  EXPECT_EQ(director->MaxHeartCount(), 3);
  Frame();
  EXPECT_FLOAT_EQ(director->MinVelocity(), 0.0f) << "Full Stop";
  director->StartGame();
  EXPECT_EQ(director->lastRunPowerup, "fullstop");
  Powerup& hearts = Use("doubletrouble");
  EXPECT_EQ(director->MaxHeartCount(), 5);
  director->EnterGame();
  EXPECT_EQ(director->Lives(), 5);
  // Has to be switched off by hand, because the manager's current choice is still fullstop and
  // emptying that would not remove these hearts.
  hearts.Deactivate();
  director->EndGame();
  director->EnterMenu();
  EXPECT_EQ(Current(), "None");
  EXPECT_FLOAT_EQ(director->MinVelocity(), 1.0f);
  director->StartGame();
  EXPECT_EQ(director->lastRunPowerup, "None");
}

TEST_F(PowerupRollTest, StickyGearsStretchTheSmashRhythmToNinePointFiveSeconds) {
  Frame();
  manager->SetNoPowerup();
  director->StartGame();
  director->EnterGame();
  const float now = scene.time.time;
  // Doubling the 3 second interval gives 2 x 3 + 3.5 = 9.5 seconds. An elapsed time of 6.6 is
  // therefore enough without the gears but not with them, and 9.6 is enough again.
  director->SetSmashInterval(now - 6.6f);  // 3 s + the 3.5 s of a smash have passed
  EXPECT_TRUE(director->CanSmash());
  Use("stickygears");
  EXPECT_FALSE(director->CanSmash());
  director->SetSmashInterval(now - 9.6f);
  EXPECT_TRUE(director->CanSmash());
}

}  // namespace
}  // namespace quobble
