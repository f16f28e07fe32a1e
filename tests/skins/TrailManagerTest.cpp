// Trails: at most one decoration on the main runner, switched by trail ID.

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/Level.h"
#include "core/ObjectPool.h"
#include "platform/anim/SkeletonGhost.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "runner/RunnerAnimationLogic.h"
#include "skins/TrailFollower.h"
#include "skins/TrailManager.h"

namespace quobble {
namespace {

using Trail = TrailManager::trailAttachment_Trail;

class TrailManagerTest : public ::testing::Test {
 protected:
  TrailManagerTest() {
    scene.CreateObject("Level").AddComponent<Level>();
    pool = scene.CreateObject("ObjectPool").AddComponent<ObjectPool>();
    director = scene.CreateObject("Director").AddComponent<GameManager>();
    const ObjectTemplate* sparks = &scene.AddTemplate(
        ObjectTemplate("Sparks", [](SceneObject& root) { root.AddComponent<ParticleSystem>(); }));
    SceneObject& runner = scene.CreateObject("Runner");
    logic = runner.AddComponent<RunnerAnimationLogic>();
    logic->ghost = runner.AddComponent<SkeletonGhost>();
    logic->ref_Torso = &scene.CreateObject("Torso", &runner.transform).transform;
    logic->ref_Head = &scene.CreateObject("Head", &runner.transform).transform;
    for (TrailRenderer** tr : {&logic->tr_Head, &logic->tr_Torso, &logic->tr_LArm, &logic->tr_RArm,
                               &logic->tr_LLeg, &logic->tr_RLeg}) {
      *tr = scene.CreateObject("Line", &runner.transform).AddComponent<TrailRenderer>();
      (*tr)->SetEnabled(false);
    }
    director->AddRunner(nullptr, &runner, logic);

    SceneObject& object = scene.CreateObject("Trails");
    object.SetActive(false);
    trails = object.AddComponent<TrailManager>();
    TrailManager::trailAttachment_Ghost ghost;
    ghost.trailID = "Ghost";
    ghost.ghostCount = 4;
    trails->ghostList = {ghost};
    TrailManager::trailAttachment_Particle a, b;
    a.trailID = "A";
    a.effectTemplate = sparks;
    a.attachPoint = TrailManager::attachType::head;
    b = a;
    b.trailID = "B";
    b.attachPoint = TrailManager::attachType::none;
    TrailManager::trailAttachment_Particle orb = a;
    orb.trailID = "Orb";
    orb.effectTemplate = &scene.AddTemplate(ObjectTemplate("Orb", [](SceneObject& root) {
      root.AddComponent<TrailFollower>()->followSpeed = 6.0f;
      root.GetScene().CreateObject("Glow", &root.transform);
    }));
    trails->particleList = {a, b, orb};
    Trail lines, none;
    lines.trailID = "Lines";
    lines.trail_larm.applyTrail = true;
    lines.trail_larm.trailDuration = 0.3f;
    none.trailID = "NoLines";
    trails->trailList = {lines, none};
    object.SetActive(true);
  }
  int LinesShown() const {
    int n = 0;
    for (const TrailRenderer* tr : {logic->tr_Head, logic->tr_Torso, logic->tr_LArm, logic->tr_RArm,
                                    logic->tr_LLeg, logic->tr_RLeg})
      n += tr->Enabled() ? 1 : 0;
    return n;
  }

  Scene scene;
  ObjectPool* pool = nullptr;
  GameManager* director = nullptr;
  RunnerAnimationLogic* logic = nullptr;
  TrailManager* trails = nullptr;
};

TEST_F(TrailManagerTest, EachKindSwitchesItsDecorationAndAnUnknownOrEmptyIdRemovesIt) {
  trails->ApplyAttachment("Ghost");
  EXPECT_TRUE(logic->ghost->ghostingEnabled);
  EXPECT_EQ(logic->ghost->Ghosts().size(), 4u);
  trails->ApplyAttachment("Lines");
  EXPECT_FALSE(logic->ghost->ghostingEnabled) << "one decoration at a time";
  EXPECT_EQ(LinesShown(), 1);
  EXPECT_FLOAT_EQ(logic->tr_LArm->time, 0.3f);
  trails->ApplyAttachment("NoLines");
  EXPECT_EQ(LinesShown(), 0) << "a record with every line off shows none";
  trails->ApplyAttachment("Lines");
  trails->ApplyAttachment("NoSuchTrail");
  EXPECT_EQ(LinesShown(), 0);
  trails->ApplyAttachment("Lines");
  trails->ApplyAttachment("");
  EXPECT_EQ(LinesShown(), 0);
  EXPECT_EQ(trails->current, nullptr);
}

TEST_F(TrailManagerTest, SwitchingParticleTrailsKeepsOneEffectOnItsBodyPart) {
  for (const char* id : {"A", "B", "A", "B"}) trails->ApplyAttachment(id);
  ASSERT_NE(trails->curParticleInst, nullptr);
  EXPECT_EQ(trails->curParticleInst->transform.Parent(), logic->ref_Torso) << "none: the torso";
  int live = 0;
  for (const auto& object : scene.Objects())
    if (object->GetComponent<ParticleSystem>() && object->ActiveInHierarchy()) ++live;
  EXPECT_EQ(live, 1);
  trails->ApplyAttachment("A");
  EXPECT_EQ(trails->curParticleInst->transform.Parent(), logic->ref_Head);
}

// A particle trail with a follower lives in the level and lags behind its body
// part: each frame it closes frame time x followSpeed of the gap to one unit
// behind it. While the runner is parked it hides; back, it starts at its side.
TEST_F(TrailManagerTest, AFollowingParticleTrailLagsBehindItsBodyPart) {
  constexpr float kFrame = 1.0f / 60.0f;
  SceneObject& runner = *director->MainRunner();
  trails->ApplyAttachment("Orb");
  SceneObject* orb = trails->curParticleInst;
  ASSERT_NE(orb, nullptr);
  EXPECT_EQ(orb->transform.Parent(), Level::Root()) << "not riding on the head";
  scene.Frame(kFrame);
  const Vec3 behind = logic->ref_Head->Position() + Vec3{0.0f, 0.0f, 1.0f};
  EXPECT_NEAR(orb->transform.Position().x, behind.x, 1e-5f) << "starts at its side";
  EXPECT_NEAR(orb->transform.Position().z, behind.z, 1e-5f) << "one unit deeper";

  runner.transform.SetPosition(runner.transform.Position() + Vec3{3.0f, 0.0f, 0.0f});
  scene.Frame(kFrame);
  EXPECT_NEAR(orb->transform.Position().x, behind.x + 3.0f * kFrame * 6.0f, 1e-4f)
      << "a tenth of the gap in a frame";
  for (int i = 0; i < 120; ++i) scene.Frame(kFrame);
  EXPECT_NEAR(orb->transform.Position().x, behind.x + 3.0f, 1e-3f) << "and caught up";

  runner.SetActive(false);
  scene.Frame(kFrame);
  EXPECT_FALSE(orb->transform.Children().front()->Owner().ActiveInHierarchy())
      << "hidden while its runner is parked";
  runner.transform.SetPosition(runner.transform.Position() + Vec3{-20.0f, 0.0f, 0.0f});
  runner.SetActive(true);
  scene.Frame(kFrame);
  EXPECT_TRUE(orb->transform.Children().front()->Owner().ActiveInHierarchy());
  EXPECT_NEAR(orb->transform.Position().x, logic->ref_Head->Position().x, 1e-4f)
      << "back at its side, not flying across";
}

}  // namespace
}  // namespace quobble
