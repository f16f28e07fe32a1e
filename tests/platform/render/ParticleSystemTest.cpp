#include <gtest/gtest.h>

#include "platform/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

namespace quobble {
namespace {

constexpr float kFrame = 0.1f;  // s

class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystemTest() {
    SceneObject& o = scene.CreateObject("Effect");
    o.SetActive(false);
    ps = o.AddComponent<ParticleSystem>();
    ps->startLifetimeMin = ps->startLifetimeMax = 10.0f;
    ps->duration = 100.0f;
  }
  void Start() { ps->Object().SetActive(true); }
  void Run(float seconds, Vec3 velocity = {}) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) {
      ps->GetTransform().SetPosition(ps->GetTransform().Position() + velocity * kFrame);
      ps->Simulate(kFrame);
    }
  }

  Scene scene;
  ParticleSystem* ps = nullptr;
};

TEST_F(ParticleSystemTest, EmitsByTimeByDistanceAndInBursts) {
  const struct {
    float rateOverTime, rateOverDistance;
    Vec3 velocity;
    std::vector<ParticleSystem::Burst> bursts;
    std::size_t expected;  // after 2 s
  } cases[] = {
      {5.0f, 0.0f, {}, {}, 10},
      {0.0f, 2.0f, {3.0f, 0.0f, 0.0f}, {}, 12},
      {0.0f, 2.0f, {}, {}, 0},
      {0.0f, 0.0f, {}, {{0.0f, 7}, {1.5f, 3}, {5.0f, 100}}, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    ps->Object().SetActive(false);
    ps->rateOverTime = c.rateOverTime;
    ps->rateOverDistance = c.rateOverDistance;
    ps->bursts = c.bursts;
    Start();
    Run(2.0f, c.velocity);
    EXPECT_EQ(ps->Particles().size(), c.expected);
  }
}

TEST_F(ParticleSystemTest, ParticlesAgeThroughTheirCurvesAndDie) {
  ps->startLifetimeMin = ps->startLifetimeMax = 1.0f;
  ps->bursts = {{0.0f, 5}};
  ps->colorOverLifetime = Gradient::Between({1, 1, 1, 1}, {1, 1, 1, 0});
  ps->sizeOverLifetime = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
  ps->maxParticles = 3;
  ps->duration = 1.0f;
  Start();
  Run(0.5f);
  ASSERT_EQ(ps->Particles().size(), 3u) << "capped at maxParticles";
  const ParticleSystem::Particle& p = ps->Particles().front();
  EXPECT_NEAR(p.age, 0.4f, 1e-4f) << "born in the first step";
  EXPECT_NEAR(ps->ColorOf(p).a, 0.6f, 1e-3f);
  EXPECT_NEAR(ps->SizeOf(p), p.size * 0.6f, 1e-3f);
  Run(0.6f);
  EXPECT_TRUE(ps->Particles().empty());
  EXPECT_FALSE(ps->IsPlaying()) << "a burst-only, non-looping system stops after its duration";
}

TEST(TrailRendererTest, KeepsPointsForItsTimeAndSpacing) {
  Scene scene;
  SceneObject& o = scene.CreateObject("Runner");
  TrailRenderer* trail = o.AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  trail->minVertexDistance = 0.09f;
  for (int frame = 0; frame < 60; ++frame) {
    o.transform.SetPosition({float(frame) * 0.05f, 0.0f, 0.0f});
    scene.Frame(1.0f / 60.0f);
  }
  // Points every other frame (0.1 units apart, 0.09 allowing for rounding) for the last half
  // second.
  EXPECT_NEAR(double(trail->Points().size()), 15.0, 1.0);
  EXPECT_NEAR(trail->AgeFraction(trail->Points().back()), 0.0f, 1e-4f);
  EXPECT_GT(trail->AgeFraction(trail->Points().front()), 0.8f);
}

}  // namespace
}  // namespace quobble
