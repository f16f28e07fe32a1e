#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Scene.h"

namespace quobble {

void ParticleSystem::OnEnable() {
  // Storage for the most particles at once, taken when the (pooled) effect is
  // first enabled at load rather than as a burst fills it during play.
  particles.reserve(std::size_t(std::max(maxParticles, 0)));
  Clear();
  if (playOnEnable) Play();
}

void ParticleSystem::Play() {
  playing = true;
  playTime = 0.0f;
  timeCarry = 0.0f;
  distanceCarry = 0.0f;
  lastPosition = GetTransform().Position();
  burstDone.assign(bursts.size(), false);
}

void ParticleSystem::Stop() { playing = false; }

void ParticleSystem::Clear() {
  particles.clear();
  playing = false;
}

void ParticleSystem::Emit(int count) {
  Random& random = GetEffectsRandom();
  const Vec3 origin = GetTransform().Position();
  const float up = GetTransform().Rotation() + 90.0f;  // degrees: the emitter's up
  for (int i = 0; i < count && int(particles.size()) < maxParticles; ++i) {
    Particle p;
    const float angle = (up + random.Range(-coneAngle, coneAngle)) * kDegToRad;
    const Vec2 dir{std::cos(angle), std::sin(angle)};
    const Vec2 offset = dir * random.Range(0.0f, spawnRadius);
    p.position = origin + Vec3(offset);
    p.velocity = Vec3(dir * random.Range(startSpeedMin, startSpeedMax));
    p.lifetime = std::max(0.01f, random.Range(startLifetimeMin, startLifetimeMax));
    p.size = random.Range(startSizeMin, startSizeMax);
    p.rotation = random.Range(0.0f, 360.0f);
    p.angularVelocity = random.Range(-angularSpeedMax, angularSpeedMax);
    particles.push_back(p);
  }
}

void ParticleSystem::EmitScheduled(float dt) {
  playTime += dt;
  for (std::size_t i = 0; i < bursts.size(); ++i)
    if (!burstDone[i] && bursts[i].time <= playTime) {
      burstDone[i] = true;
      Emit(bursts[i].count);
    }
  timeCarry += rateOverTime * dt;
  const Vec3 here = GetTransform().Position();
  distanceCarry += rateOverDistance * (here - lastPosition).Length();
  lastPosition = here;
  const int owed = int(timeCarry) + int(distanceCarry);
  timeCarry -= std::floor(timeCarry);
  distanceCarry -= std::floor(distanceCarry);
  Emit(owed);
  if (playTime >= duration) {
    if (looping && duration > 0.0f) {
      playTime -= duration;
      burstDone.assign(bursts.size(), false);
    } else {
      playing = false;
    }
  }
}

void ParticleSystem::Simulate(float dt) {
  for (Particle& p : particles) {
    p.age += dt;
    p.velocity += Vec3(gravity * dt);
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
  }
  particles.erase(std::remove_if(particles.begin(), particles.end(),
                                 [](const Particle& p) { return p.age >= p.lifetime; }),
                  particles.end());
  if (playing) EmitScheduled(dt);
}

void ParticleSystem::Update() { Simulate(GetTime().deltaTime); }

Color ParticleSystem::ColorOf(const Particle& p) const {
  return colorOverLifetime.Evaluate(p.age / p.lifetime);
}

float ParticleSystem::SizeOf(const Particle& p) const {
  return p.size * sizeOverLifetime.Evaluate(p.age / p.lifetime);
}

}  // namespace quobble

namespace quobble {

void ParticleSystem::Emit(DrawContext& context) const {
  if (particles.empty()) return;
  context.Use(kAtlasTexture);
  const SpriteRegion& region = context.Sprite(sprite);
  const DrawBox& view = context.View();
  for (const Particle& p : particles) {
    const float h = SizeOf(p) * 0.5f;
    const Vec2 ex = Rotate({h, 0.0f}, p.rotation);
    const Vec2 ey = Rotate({0.0f, h}, p.rotation);
    const Vec2 o = p.position.XY();
    // A system spreads along the whole corridor (the ceiling's dust): the
    // particles off view are left out rather than sent to the GPU.
    const Vec2 reach{std::fabs(ex.x) + std::fabs(ey.x), std::fabs(ex.y) + std::fabs(ey.y)};
    if (!DrawBox{o - reach, o + reach}.Overlaps(view)) continue;
    const Rgba8 c = Image::ToRgba8(ColorOf(p));
    const DrawVertex quad[4] = {{o - ex - ey, {region.uvMin.x, region.uvMax.y}, c},
                                {o + ex - ey, region.uvMax, c},
                                {o + ex + ey, {region.uvMax.x, region.uvMin.y}, c},
                                {o - ex + ey, region.uvMin, c}};
    context.Quad(quad);
  }
}

}  // namespace quobble
