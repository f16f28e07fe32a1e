#pragma once
// A simple particle system for the visual effects: particles are emitted at a
// rate over time, a rate over the distance the emitter moved and in bursts;
// each lives startLifetime seconds, flies off at startSpeed inside a cone
// around the emitter's up direction, falls with gravity, and takes its colour
// and size from curves over its life (0 at birth, 1 at death). Simulated in
// world space and scaled time, in Update.

#include <string>
#include <vector>

#include "platform/AnimationCurve.h"
#include "platform/Gradient.h"
#include "platform/Math.h"
#include "platform/render/RendererComponent.h"

namespace quobble {

class ParticleSystem : public RendererComponent {
 public:
  struct Burst {
    float time = 0.0f;  // s after Play
    int count = 10;
  };
  struct Particle {
    Vec3 position;     // world
    Vec3 velocity;     // world units per s
    float age = 0.0f;  // s
    float lifetime = 1.0f;
    float size = 0.1f;             // world units at size multiplier 1
    float rotation = 0.0f;         // degrees
    float angularVelocity = 0.0f;  // degrees per s
  };

  // Emission.
  float duration = 1.0f;  // s; with looping the cycle length
  bool looping = false;
  bool playOnEnable = true;
  float rateOverTime = 0.0f;      // particles per s
  float rateOverDistance = 0.0f;  // particles per world unit the emitter moved
  std::vector<Burst> bursts;
  int maxParticles = 200;
  // Particles at birth.
  float startLifetimeMin = 0.5f, startLifetimeMax = 1.0f;  // s
  float startSpeedMin = 1.0f, startSpeedMax = 2.0f;        // world units per s
  float startSizeMin = 0.1f, startSizeMax = 0.2f;          // world units
  float coneAngle = 30.0f;       // degrees either side of the emitter's up direction
  float spawnRadius = 0.0f;      // world units around the emitter
  float angularSpeedMax = 0.0f;  // degrees per s, either way
  Vec2 gravity{0.0f, 0.0f};      // world units per s²
  // Over the particle's life.
  Gradient colorOverLifetime;
  AnimationCurve sizeOverLifetime = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
  // Drawing.
  std::string sprite = "white";

  void Play();
  void Stop();  // no more emission; live particles finish their lives
  void Clear();
  void Emit(int count);
  bool IsPlaying() const { return playing; }
  bool IsAlive() const { return playing || !particles.empty(); }
  const std::vector<Particle>& Particles() const { return particles; }
  Color ColorOf(const Particle& p) const;
  float SizeOf(const Particle& p) const;

  void OnEnable() override;
  void OnDisable() override { Clear(); }
  void Update() override;
  // In world space. The system is never left out whole (it spreads wherever its
  // particles flew); the particles wholly off the pass's view are.
  void Emit(DrawContext& context) const override;

  // One step of dt scaled seconds (Update calls it with the frame time).
  void Simulate(float dt);

 private:
  void EmitScheduled(float dt);

  std::vector<Particle> particles;
  bool playing = false;
  float playTime = 0.0f;       // s since Play, within the current cycle
  float timeCarry = 0.0f;      // fractional particles owed by the rate over time
  float distanceCarry = 0.0f;  // fractional particles owed by the rate over distance
  Vec3 lastPosition;
  std::vector<bool> burstDone;  // per burst, in the current cycle
};

}  // namespace quobble
