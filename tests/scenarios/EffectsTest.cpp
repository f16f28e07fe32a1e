// The rules of the visual effects, in the real game scene.

#include <algorithm>
#include <cmath>

#include "camera_fx/CameraRenderTexture.h"
#include "camera_fx/GroundFollowerLogic_Trail.h"
#include "camera_fx/GroundFollowerLogic_Wave.h"
#include "camera_fx/ParticleLogic_Block.h"
#include "camera_fx/ParticleLogic_Step.h"
#include "camera_fx/VFXManager.h"
#include "camera_fx/VFX_PhysicalParticle.h"
#include "camera_fx/VFX_PhysicalParticleEmitter_Runner.h"
#include "camera_fx/VFX_ScreenFlash.h"
#include "camera_fx/VFX_WaveDistanceEmitter.h"
#include "core/ComfortManager.h"
#include "core/GlobalSettings.h"
#include "core/Level.h"
#include "core/ObjectPool.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "runner/RunnerAnimationLogic.h"
#include "skins/TrailManager.h"
#include "terrain/Block.h"
#include "terrain/BlockManager.h"
#include "tests/scenarios/GameFixture.h"

namespace quobble {
namespace {

TEST(VFX_PhysicalParticleEmitter_Runner, TheConeFollowsTheRunnersSpeed) {
  struct Case {
    float speed, direction, angle, force, size;
  };
  const Case cases[] = {{1.0f, 90.0f, 90.0f, 1.0f, 1.0f},
                        {4.0f, 105.0f, 75.0f, 1.0f + 3.0f / 7.0f, 1.3f},
                        {7.0f, 120.0f, 60.0f, 1.0f + 6.0f / 7.0f, 1.6f}};
  for (const Case& c : cases) {
    VFX_PhysicalParticleEmitter_Runner emitter;
    emitter.FollowSpeed(c.speed);
    EXPECT_FLOAT_EQ(emitter.direction, c.direction) << c.speed;
    EXPECT_FLOAT_EQ(emitter.angle, c.angle) << c.speed;
    EXPECT_FLOAT_EQ(emitter.forceMultiplier, c.force) << c.speed;
    EXPECT_FLOAT_EQ(emitter.sizeMultiplier, c.size) << c.speed;
  }
}

class EffectsTest : public GameFixture {
 protected:
  std::vector<Block*> FloorBlocks() const {
    std::vector<Block*> blocks;
    for (const auto& object : scene->Objects())
      if (object->ActiveInHierarchy() && object->layer == GlobalSettings::layer_ground)
        if (Block* b = object->GetComponent<Block>()) blocks.push_back(b);
    std::sort(blocks.begin(), blocks.end(), [](Block* a, Block* b) {
      return a->GetTransform().Position().x < b->GetTransform().Position().x;
    });
    return blocks;
  }

  // A debris piece from the pool, resting-ready at `at` with a lifetime.
  VFX_PhysicalParticle& Debris(Vec3 at, float lifetime) {
    SceneObject* piece =
        ObjectPool::Instance()->Spawn(scene->FindTemplate("VFX_Debris"), at, 0.0f, Level::Root());
    auto* particle = piece->GetComponent<VFX_PhysicalParticle>();
    particle->SetLifetime(lifetime);
    return *particle;
  }

  int Active(const std::string& templateName) const {
    int n = 0;
    for (const auto& object : scene->Objects())
      n += object->ActiveInHierarchy() &&
           object->Name() == ObjectTemplate::InstanceName(templateName);
    return n;
  }
};

TEST_F(EffectsTest, DebrisLivesItsLifetimeInQuarterSecondSteps) {
  Build();
  Frames(30);
  VFX_PhysicalParticle& piece = Debris({0.0f, 2.0f, 0.0f}, 10.0f);
  int frames = 0;
  while (piece.Object().ActiveInHierarchy() && frames < 60 * 12) {
    Frames(1);
    ++frames;
  }
  EXPECT_GE(frames, 60 * 10 - 16) << "40 steps of 0.25 s";
  EXPECT_LE(frames, 60 * 10 + 40) << "each wait ends on a frame";
}

TEST_F(EffectsTest, DebrisUnderAKillColumnIsCrushedAndDebrisOnTheFloorHops) {
  UseCrushOnlyLibrary();
  Build();
  ASSERT_TRUE(StartRunInGame());
  Director().Invincible = true;
  // Drop one piece ahead of the runner in the middle of a crush column.
  const float ahead = Director().MainRunner()->transform.Position().x + 3.0f;
  const Block* column = nullptr;
  for (Transform* point : BlockManager::Instance()->killPoints())
    if (point->Position().x > ahead &&
        (!column || point->Position().x < column->GetCenterPoint().x))
      column = point->Owner().GetComponent<Block>();
  ASSERT_NE(column, nullptr);
  const float x = column->GetCenterPoint().x;
  const float y = column->GetCenterPoint().y + 0.3f;
  VFX_PhysicalParticle& crushed = Debris({x, y, 0.0f}, 60.0f);
  ASSERT_TRUE(RunUntil([&] { return crushed.isTouchingGround; }, 120));
  ASSERT_TRUE(RunUntil([&] { return Director().IsSmashing(); }, 60 * 12));
  ASSERT_TRUE(RunUntil([&] { return !Director().IsSmashing(); }, 60 * 3));
  EXPECT_FALSE(crushed.Object().ActiveInHierarchy()) << "caught between floor and ceiling";

  VFX_PhysicalParticle& resting = Debris({x + 4.0f, y, 0.0f}, 60.0f);
  ASSERT_TRUE(RunUntil([&] { return resting.isTouchingGround; }, 120));
  Frames(30);
  GameManager::OnSmash.Raise();
  Frames(1);
  EXPECT_GT(resting.GetComponent<Collider>()->Velocity().y, 1.0f) << "hops on the smash event";
  EXPECT_TRUE(resting.Object().ActiveInHierarchy());
}

// A contact with the ceiling block above sets the flag; a second contact,
// with the next block along, leaves it set.
TEST_F(EffectsTest, DebrisKeepsItsCeilingTouchWhenItMeetsTheNextCeilingBlock) {
  Build();
  Frames(30);
  std::vector<Collider*> ceiling;
  for (const auto& object : scene->Objects())
    if (object->ActiveInHierarchy() && object->layer == GlobalSettings::layer_ceiling)
      if (Collider* c = object->GetComponent<Collider>()) ceiling.push_back(c);
  std::sort(ceiling.begin(), ceiling.end(), [](Collider* a, Collider* b) {
    return a->Object().transform.Position().x < b->Object().transform.Position().x;
  });
  ASSERT_GE(ceiling.size(), 2u);
  const Vec3 above = ceiling[0]->Object().transform.Position();
  const Collider* next = ceiling[1];
  ASSERT_GE(next->Object().transform.Position().x - above.x, 0.5f);
  VFX_PhysicalParticle& piece = Debris({above.x + 0.2f, above.y - 1.0f, 0.0f}, 60.0f);
  piece.OnContactBegin(*ceiling[0]);
  EXPECT_TRUE(piece.isTouchingCeiling);
  piece.OnContactBegin(*ceiling[1]);
  EXPECT_TRUE(piece.isTouchingCeiling) << "the next block is farther than 0.5 away";
  piece.OnContactEnd(*ceiling[0]);
  EXPECT_FALSE(piece.isTouchingCeiling);
}

TEST_F(EffectsTest, CeilingDustFallsOnlyWhileTheCeilingTrembles) {
  Build();
  ASSERT_TRUE(StartRunInGame());
  const auto dust = [&] {
    int particles = 0;
    float rate = 0.0f;
    for (const auto& object : scene->Objects())
      if (object->ActiveInHierarchy())
        if (auto* logic = object->GetComponent<ParticleLogic_Block>()) {
          particles += int(logic->myPS->Particles().size());
          rate = std::max(rate, logic->myPS->rateOverTime);
        }
    return std::make_pair(particles, rate);
  };
  const BlockManager& terrain = *BlockManager::Instance();
  ASSERT_TRUE(RunUntil([&] { return !terrain.IsShaking() && dust().first == 0; }, 60));
  EXPECT_EQ(dust().second, 0.0f);
  ASSERT_TRUE(RunUntil([&] { return terrain.IsShaking(); }, 60 * 12));
  Frames(60);
  EXPECT_GT(dust().first, 10) << "dust while it trembles";
  ASSERT_TRUE(RunUntil([&] { return !terrain.IsShaking(); }, 60 * 3));
  Frames(2);
  EXPECT_EQ(dust().second, 0.0f) << "no more emission once the shake ends";
  Frames(90);
  EXPECT_EQ(dust().first, 0) << "the last grains have fallen";
}

TEST_F(EffectsTest, GroundStripsSixteenABlockAndLoweredOnSlopes) {
  Build();
  ASSERT_TRUE(StartRunInGame());
  const std::vector<Block*> floor = FloorBlocks();
  ASSERT_FALSE(floor.empty());
  for (const Block* block : floor) {
    const SurfaceType s = block->GetSurfaceType();
    const float expected = s == SurfaceType::flat                                     ? 0.0f
                           : (s == SurfaceType::fullUp || s == SurfaceType::fullDown) ? -0.05f
                                                                                      : -0.025f;
    EXPECT_FLOAT_EQ(VFX_WaveDistanceEmitter::Lift(*block, 0.1f), expected);
  }

  SceneObject& carrier = scene->CreateObject("WaveCarrier");
  carrier.SetActive(false);
  carrier.transform.SetPosition(Director().MainRunner()->transform.Position());
  auto* emitter = carrier.AddComponent<VFX_WaveDistanceEmitter>();
  emitter->waveTemplate = scene->FindTemplate("VFX_Wave");
  carrier.SetActive(true);
  const float first = emitter->nextSpawnDist;
  const int before = Active("VFX_Wave");
  carrier.transform.SetPosition(carrier.transform.Position() + Vec3{0.5f, 0.0f, 0.0f});
  Frames(1);
  EXPECT_EQ(Active("VFX_Wave") - before, 8) << "half a block: 8 strips";
  EXPECT_NEAR(emitter->nextSpawnDist - first, 0.5f, 1e-4f) << "0.0625 apart";
}

TEST_F(EffectsTest, AGroundRippleStopsAtAFlatToFlatStepButGoesOnOverSlopes) {
  // Terrain of steps and slopes only, high under a high ceiling.
  UseOnlyPattern(R"({"name": "BlockPattern_Crush", "rating": "Easy", "customPattern": true,)"
                 R"( "floor": [0, 0, 1, 1, [1, 2], 2, 0, 0],)"
                 R"( "ceiling": [5, 5, 5, 5, 5, 5, 5, 5]})");
  options.autoplay = true;
  Build();
  ASSERT_TRUE(StartRunInGame());
  SceneObject& object = scene->CreateObject("Ripple");
  object.SetActive(false);
  auto* ripple = object.AddComponent<GroundFollowerLogic_Wave>();
  ripple->vfx_wave = scene->FindTemplate("VFX_Wave");
  object.SetActive(true);
  const auto enter = [&](const Block* block) {
    ripple->OnTriggerEnter(*const_cast<Block*>(block)->Object().GetComponent<Collider>());
  };
  // Two neighbours of the live terrain that pass `pair`.
  const auto findPair = [&](auto pair, const Block*& a, const Block*& b) {
    return RunUntil(
        [&] {
          const std::vector<Block*> floor = FloorBlocks();
          for (std::size_t i = 0; i + 1 < floor.size(); ++i)
            if (pair(*floor[i], *floor[i + 1])) {
              a = floor[i];
              b = floor[i + 1];
              return true;
            }
          return false;
        },
        60 * 90);
  };
  const Block* stepFrom = nullptr;
  const Block* stepTo = nullptr;
  ASSERT_TRUE(findPair(
      [](const Block& a, const Block& b) {
        return a.GetSurfaceType() == SurfaceType::flat && b.GetSurfaceType() == SurfaceType::flat &&
               a.GetCenterPoint().y != b.GetCenterPoint().y;
      },
      stepFrom, stepTo));
  object.transform.SetPosition(stepFrom->GetLeftMostPoint());
  enter(stepFrom);
  EXPECT_EQ(ripple->pointList.size(), 15u) << "the strips ahead on its first block";
  ripple->pointList.clear();
  enter(stepTo);
  EXPECT_TRUE(ripple->pointList.empty()) << "no climbing a flat-to-flat step";

  const Block* beforeSlope = nullptr;
  const Block* slope = nullptr;
  ASSERT_TRUE(findPair(
      [](const Block& a, const Block& b) {
        return a.GetSurfaceType() == SurfaceType::flat && b.GetSurfaceType() != SurfaceType::flat;
      },
      beforeSlope, slope));
  ripple->currentBlock = nullptr;
  ripple->pointList.clear();
  object.transform.SetPosition(beforeSlope->GetLeftMostPoint());
  enter(beforeSlope);
  ripple->pointList.clear();
  enter(slope);
  EXPECT_EQ(ripple->pointList.size(), 16u) << "from flat onto a slope it ripples all along";
}

TEST_F(EffectsTest, AStepEffectAtMostOncePerTenthOfASecond) {
  Build();
  ASSERT_TRUE(StartRunInGame());
  SceneObject& foot = scene->CreateObject("Foot", &Director().MainRunner()->transform);
  auto* step = foot.AddComponent<ParticleLogic_Step>();
  step->vfxTemplate = VFXManager::Instance()->VFX_Pose;
  const int before = Active("VFX_Pose");
  step->animationEvent(ParticleLogic_Step::leftStep);
  step->animationEvent(ParticleLogic_Step::leftStep);
  step->animationEvent(ParticleLogic_Step::rightStep);
  EXPECT_EQ(Active("VFX_Pose") - before, 1) << "twice within 0.1 s: once; the other foot: none";
  Frames(7);
  step->animationEvent(ParticleLogic_Step::leftStep);
  EXPECT_EQ(Active("VFX_Pose") - before, 2) << "again after 0.1 s";
}

TEST_F(EffectsTest, TheRunnersStepsThrowDebrisFromTheSteppingFootOncePerStep) {
  Build();
  ASSERT_TRUE(StartRunInGame());
  int steps[2] = {0, 0};
  RunnerAnimationLogic::onSkeletonAnimationEvent.Subscribe(
      [&steps](skeletonEvent e) { ++steps[int(e)]; }, &steps);
  constexpr int kFrames = 120;
  Frames(kFrames);
  RunnerAnimationLogic::onSkeletonAnimationEvent.Unsubscribe(&steps);
  EXPECT_GT(steps[0], 0) << "the run loops step with the left foot";
  EXPECT_GT(steps[1], 0) << "and with the right";
  EXPECT_LT(steps[0] + steps[1], kFrames / 4) << "a step is an event, not a frame";

  const int before = Active("VFX_Debris");
  RunnerAnimationLogic::onSkeletonAnimationEvent.Raise(skeletonEvent::leftStep);
  EXPECT_EQ(Active("VFX_Debris") - before, 1) << "one stone from the left foot only";
  EXPECT_EQ(Active("VFX_StepRipple"), 0) << "footprints wait for a step trail";
}

TEST_F(EffectsTest, StepAndGridTrailsSwitchTheRunnersFootprintsAndGroundWave) {
  Build();
  ASSERT_TRUE(StartRunInGame());
  RunnerAnimationLogic& ral = *Director().MainRunnerAnimationLogic();
  TrailManager& trails = *TrailManager::Instance();
  trails.ApplyAttachment("DJ");
  ASSERT_TRUE(ral.pls_left->Enabled() && ral.pls_right->Enabled());
  RunnerAnimationLogic::onSkeletonAnimationEvent.Raise(skeletonEvent::leftStep);
  RunnerAnimationLogic::onSkeletonAnimationEvent.Raise(skeletonEvent::leftStep);
  EXPECT_EQ(Active("VFX_StepRipple"), 1) << "one footprint for two events within 0.1 s";
  EXPECT_FALSE(ral.waveEmitter->Enabled());
  // Its ripple meets the floor through its trigger area and lights strips of it.
  Frames(20);
  EXPECT_GT(Active("VFX_WaveStep"), 0) << "the step's ripple runs along the floor";

  trails.ApplyAttachment("GridTest");
  EXPECT_FALSE(ral.pls_left->Enabled() || ral.pls_right->Enabled());
  ASSERT_TRUE(ral.waveEmitter->Enabled());
  EXPECT_FLOAT_EQ(ral.waveEmitter->waveIntensity_max, 0.25f) << "the trail's wave settings";
  const int strips = Active("VFX_Wave");
  Frames(30);
  EXPECT_GT(Active("VFX_Wave"), strips) << "strips laid under the running runner";
  trails.ApplyAttachment("");
  EXPECT_FALSE(ral.waveEmitter->Enabled());
}

// Tron's step streak: a floor trail from the foot that runs ahead along the
// floor and hops cleanly up a flat-to-flat step (a vertical edge of its line at
// the seam), then returns to the pool once its line has faded.
TEST_F(EffectsTest, TheStepStreakRunsAlongTheFloorAndHopsUpAStep) {
  UseOnlyPattern(R"({"name": "BlockPattern_Crush", "rating": "Easy", "customPattern": true,)"
                 R"( "floor": [0, 0, 0, 0, 1, 1, 1, 1],)"
                 R"( "ceiling": [5, 5, 5, 5, 6, 6, 6, 6]})");
  Build();
  ASSERT_TRUE(StartRunInGame());
  RunnerAnimationLogic& ral = *Director().MainRunnerAnimationLogic();
  TrailManager::Instance()->ApplyAttachment("Tron");
  ASSERT_TRUE(ral.pls_left->Enabled());
  ASSERT_EQ(ral.pls_left->vfxTemplate, scene->FindTemplate("VFX_StepStreak"));
  // A flat block just before a step up, well ahead of the runner.
  const Block* from = nullptr;
  const Block* to = nullptr;
  ASSERT_TRUE(RunUntil(
      [&] {
        const std::vector<Block*> floor = FloorBlocks();
        const float runner = Director().MainRunner()->transform.Position().x;
        for (std::size_t i = 0; i + 1 < floor.size(); ++i)
          if (floor[i]->GetTransform().Position().x > runner + 3.0f &&
              floor[i + 1]->GetCenterPoint().y > floor[i]->GetCenterPoint().y + 0.5f) {
            from = floor[i];
            to = floor[i + 1];
            return true;
          }
        return false;
      },
      60 * 30));
  SceneObject* streak = ObjectPool::Instance()->Spawn(scene->FindTemplate("VFX_StepStreak"),
                                                      from->GetCenterPoint(), 0.0f, Level::Root());
  ASSERT_NE(streak, nullptr);
  auto* logic = streak->GetComponent<GroundFollowerLogic_Trail>();
  ASSERT_NE(logic, nullptr);
  bool edge = false;  // two points of its line at the seam, one floor height apart
  const float seam = to->GetLeftMostPoint().x;
  int frames = 0;
  for (; frames < 120 && streak->ActiveInHierarchy(); ++frames) {
    Frames(1);
    const auto& points = logic->myTrailRenderer->Points();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      const Vec3 a = points[i].position, b = points[i + 1].position;
      edge = edge || (std::fabs(a.x - seam) < 0.05f && std::fabs(b.x - seam) < 0.05f &&
                      std::fabs(b.y - a.y) > 0.9f);
    }
  }
  EXPECT_TRUE(edge) << "a vertical edge at the step";
  EXPECT_GT(streak->transform.Position().x, seam) << "it ran on along the upper block";
  EXPECT_FALSE(streak->ActiveInHierarchy()) << "back in the pool after its life and fade";
  // 0.5 s of running and 0.35 s of fading (51 frames), and the timer stands
  // still for two frames at each seam it passes.
  EXPECT_LT(frames, 90);
}

TEST_F(EffectsTest, ASkinChangeWithItsAnimationBurstsOnceInFrontOfTheRunner) {
  Build();
  ASSERT_TRUE(StartRunInGame());
  RunnerAnimationLogic& ral = *Director().MainRunnerAnimationLogic();
  ral.ApplySkin(nullptr, false, false);
  EXPECT_EQ(Active("VFX_SkinSwap"), 0) << "a quiet change shows nothing";
  ral.ApplySkin(nullptr, true, false);
  ASSERT_EQ(Active("VFX_SkinSwap"), 1);
  for (const auto& object : scene->Objects()) {
    if (!object->ActiveInHierarchy() ||
        object->Name() != ObjectTemplate::InstanceName("VFX_SkinSwap"))
      continue;
    EXPECT_FLOAT_EQ(object->transform.Position().z, ral.GetTransform().Position().z + 1.0f);
  }
}

TEST_F(EffectsTest, ReducedFlashingHoldsBackAFlashWithinAThirdOfASecond) {
  Build();
  Frames(2);
  VFX_ScreenFlash& flash = *VFX_ScreenFlash::Instance();
  ComfortManager& comfort = *ComfortManager::Instance();
  const struct {
    bool reducedFlashing;
    bool secondFlashes;
  } cases[] = {{false, true}, {true, false}};
  for (const auto& c : cases) {
    comfort.SetReducedFlashing(c.reducedFlashing);
    Frames(30);
    flash.Flash({1, 1, 1, 1}, 0.5f, 0.1f);
    Frames(12);
    EXPECT_EQ(flash.Alpha(), 0.0f);
    flash.Flash({1, 1, 1, 1}, 0.5f, 0.1f);
    Frames(1);
    EXPECT_EQ(flash.Alpha() > 0.0f, c.secondFlashes) << c.reducedFlashing;
  }
  comfort.SetReducedMotion(true);
  Frames(30);
  flash.Flash({1, 1, 1, 1}, 0.5f, 1.0f);
  Frames(1);
  EXPECT_LE(flash.Alpha(), 0.5f * ComfortManager::kReducedFlash) << "reduced motion softens it";
  // The camera's full-screen pass lays it over the picture; its sprite stays off.
  const CameraRenderTexture& pass = *CameraRenderTexture::Instance();
  EXPECT_FLOAT_EQ(pass.Mat.GetFloat("_FlashA"), flash.Alpha());
  EXPECT_GT(flash.Alpha(), 0.0f);
  EXPECT_FALSE(flash.sprite->Enabled());
  Frames(70);
  EXPECT_EQ(pass.Mat.GetFloat("_FlashA"), 0.0f) << "a faded flash leaves the pass at rest";
}

}  // namespace
}  // namespace quobble
