#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"

namespace quobble {
namespace {

Collider* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

b2BodyType BodyTypeOf(BodyKind kind) {
  // Moved bodies are dynamic bodies without gravity whose fixtures are all
  // sensors: Box2D only finds meetings where one side is dynamic, and the
  // sensors keep the body from pushing or being pushed.
  return kind == BodyKind::Static ? b2_staticBody : b2_dynamicBody;
}

// Twice the signed area; positive for counter-clockwise outlines.
float SignedArea2(const std::vector<Vec2>& p) {
  float sum = 0.0f;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i];
    const Vec2 b = p[(i + 1) % p.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

// Box2D asserts on outlines it cannot use: every point finite and within
// its float range, and neighbours (the last and the first too) farther apart
// than its weld distance.
bool InBox2DRange(Vec2 v) {
  constexpr float kMaxCoordinate = 1e5f;                                      // units
  return std::abs(v.x) <= kMaxCoordinate && std::abs(v.y) <= kMaxCoordinate;  // false for NaN
}

bool UsableByBox2D(const std::vector<Vec2>& p) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (!InBox2DRange(p[i])) return false;
    if ((p[(i + 1) % p.size()] - p[i]).Length() <= b2_linearSlop) return false;
  }
  return true;
}

bool IsConvex(const std::vector<Vec2>& p) {
  const float sign = SignedArea2(p) > 0.0f ? 1.0f : -1.0f;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i];
    const Vec2 b = p[(i + 1) % p.size()];
    const Vec2 c = p[(i + 2) % p.size()];
    const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    if (cross * sign <= 0.0f) return false;
  }
  return true;
}

}  // namespace

class PhysicsWorld::Listener : public b2ContactListener, public b2ContactFilter {
 public:
  explicit Listener(PhysicsWorld& owner) : physics(owner) {}
  void BeginContact(b2Contact* contact) override { Note(contact, true); }
  void EndContact(b2Contact* contact) override { Note(contact, false); }
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    const Collider* ca = ColliderOf(a);
    const Collider* cb = ColliderOf(b);
    return physics.LayersMeet(ca->Object().layer, cb->Object().layer);
  }

 private:
  void Note(b2Contact* contact, bool begin) {
    // Contacts that end because a body is removed outside a step are not
    // reported: the removed collider is gone, and its partner is not told.
    if (!physics.stepping) return;
    physics.Record({ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()), begin});
  }
  PhysicsWorld& physics;
};

PhysicsWorld::PhysicsWorld()
    : world(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))),
      listener(std::make_unique<Listener>(*this)) {
  world->SetContactListener(listener.get());
  world->SetContactFilter(listener.get());
  // Contacts begun and ended in one step: room for a busy one (an impact's
  // debris on the terrain), so that steps in play do not allocate.
  constexpr std::size_t kMeetingsPerStep = 512;
  meetings.reserve(kMeetingsPerStep);
  colliders.reserve(2048);  // the bodies of the terrain around the view and its effects
  dispatching.reserve(kMeetingsPerStep);
}

PhysicsWorld::~PhysicsWorld() {
  for (Collider* c : colliders) {
    if (!c) continue;
    c->world = nullptr;
    c->body = nullptr;
  }
}

void PhysicsWorld::SetGravity(Vec2 gravity) { world->SetGravity(b2Vec2(gravity.x, gravity.y)); }

void PhysicsWorld::SetLayersMeet(int layerA, int layerB, bool meet) {
  separated.set(std::size_t(layerA * kLayerCount + layerB), !meet);
  separated.set(std::size_t(layerB * kLayerCount + layerA), !meet);
}

bool PhysicsWorld::LayersMeet(int layerA, int layerB) const {
  if (layerA < 0 || layerB < 0 || layerA >= kLayerCount || layerB >= kLayerCount) return true;
  return !separated.test(std::size_t(layerA * kLayerCount + layerB));
}

std::size_t PhysicsWorld::BodyCount() const { return std::size_t(world->GetBodyCount()); }

namespace {

// Box2D meets two fixtures only where one of them can move.
bool MayMeet(const b2Body& a, const b2Body& b) {
  return a.GetType() == b2_dynamicBody || b.GetType() == b2_dynamicBody;
}

// Gathers the colliders of other bodies whose shapes overlap one child shape
// of a probe collider's fixture placed at `place`.
class OverlapQuery : public b2QueryCallback {
 public:
  OverlapQuery(const PhysicsWorld& owner, const Collider& probe, const b2Fixture& probeFixture,
               int32 probeChild, const b2Transform& probePlace, std::vector<Collider*>& found)
      : physics(owner),
        self(probe),
        fixture(probeFixture),
        child(probeChild),
        place(probePlace),
        out(found) {}

  bool ReportFixture(b2Fixture* other) override {
    const b2Body& own = *fixture.GetBody();
    const b2Body& body = *other->GetBody();
    if (&body == &own || !MayMeet(own, body)) return true;
    Collider* candidate = ColliderOf(other);
    if (!physics.LayersMeet(self.Object().layer, candidate->Object().layer)) return true;
    if (std::find(out.begin(), out.end(), candidate) != out.end()) return true;
    for (int32 c = 0; c < other->GetShape()->GetChildCount(); ++c) {
      if (b2TestOverlap(fixture.GetShape(), child, other->GetShape(), c, place,
                        body.GetTransform())) {
        out.push_back(candidate);
        break;
      }
    }
    return true;  // every overlap, not just the first
  }

 private:
  const PhysicsWorld& physics;
  const Collider& self;
  const b2Fixture& fixture;
  int32 child;
  const b2Transform& place;
  std::vector<Collider*>& out;
};

}  // namespace

void PhysicsWorld::FindOverlaps(const Collider& collider, std::vector<Collider*>& out) const {
  if (collider.world != this || !collider.body) return;
  const Transform& t = collider.Object().transform;
  const Vec3 p = t.Position();
  const b2Transform place(b2Vec2(p.x, p.y), b2Rot(t.Rotation() * kDegToRad));
  for (const b2Fixture* f = collider.body->GetFixtureList(); f; f = f->GetNext()) {
    for (int32 c = 0; c < f->GetShape()->GetChildCount(); ++c) {
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, place, c);
      OverlapQuery query(*this, collider, *f, c, place, out);
      world->QueryAABB(&query, box);
    }
  }
}

void PhysicsWorld::Add(Collider& collider) {
  if (collider.world) return;
  const Transform& t = collider.Object().transform;
  const Vec3 p = t.Position();
  b2BodyDef def;
  def.type = BodyTypeOf(collider.bodyKind);
  def.position.Set(p.x, p.y);
  def.angle = t.Rotation() * kDegToRad;
  def.gravityScale = collider.bodyKind == BodyKind::Dynamic ? 1.0f : 0.0f;
  // A moved body has no velocity of its own: it would fall asleep and stop
  // meeting the blocks it is carried into.
  def.allowSleep = collider.bodyKind != BodyKind::Moved;
  collider.body = world->CreateBody(&def);
  collider.synced = {p.x, p.y};
  collider.syncedRotation = t.Rotation();
  collider.world = this;
  collider.bodyLayer = collider.Object().layer;
  collider.chainLength = -1;
  collider.RecordBuilt();
  CreateFixtures(collider);
  collider.worldSlot = colliders.size();
  colliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  if (collider.world != this) return;
  world->DestroyBody(collider.body);
  collider.body = nullptr;
  collider.world = nullptr;
  colliders[collider.worldSlot] = nullptr;
  if (++emptySlots * 2 > colliders.size()) CompactColliders();
  for (Meeting& m : dispatching)
    if (m.a == &collider || m.b == &collider) m = Meeting{};
  std::erase_if(meetings, [&](const Meeting& m) { return m.a == &collider || m.b == &collider; });
}

void PhysicsWorld::CompactColliders() {
  std::erase(colliders, nullptr);
  for (std::size_t i = 0; i < colliders.size(); ++i) colliders[i]->worldSlot = i;
  emptySlots = 0;
}

void PhysicsWorld::Rebuild(Collider& collider) {
  if (collider.world != this) return;
  while (b2Fixture* f = collider.body->GetFixtureList()) collider.body->DestroyFixture(f);
  collider.RecordBuilt();
  CreateFixtures(collider);
}

void PhysicsWorld::CreateFixtures(Collider& collider) {
  b2FixtureDef def;
  def.isSensor = collider.isTrigger || collider.bodyKind == BodyKind::Moved;
  def.density = collider.density;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  const Vec3 scale = collider.Object().transform.LossyScale();
  if (collider.shape == ColliderShape::Box) {
    const Vec2 half{0.5f * collider.size.x * scale.x, 0.5f * collider.size.y * scale.y};
    const Vec2 centre{collider.offset.x * scale.x, collider.offset.y * scale.y};
    if (!InBox2DRange(centre + half) || !InBox2DRange(centre - half) ||
        !(std::abs(half.x) > b2_linearSlop) || !(std::abs(half.y) > b2_linearSlop)) {
      Log::Warning("Collider on " + collider.Object().Name() + ": box has no area, no shape");
      return;
    }
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y, b2Vec2(centre.x, centre.y), 0.0f);
    def.shape = &box;
    collider.body->CreateFixture(&def);
    return;
  }
  // Scratch storage of the world: pooled colliders join again and again, and
  // building their shapes must not allocate each time.
  std::vector<Vec2>& outline = outlineScratch;
  outline.assign(collider.points.begin(), collider.points.end());
  for (Vec2& v : outline) v = {v.x * scale.x, v.y * scale.y};
  if (outline.size() < 3 || !UsableByBox2D(outline) || std::abs(SignedArea2(outline)) < 1e-4f) {
    Log::Warning("Collider on " + collider.Object().Name() +
                 ": outline has no area or repeated points, no shape");
    return;
  }
  std::vector<b2Vec2>& vertices = vertexScratch;
  vertices.clear();
  for (Vec2 v : outline) vertices.emplace_back(v.x, v.y);
  if (outline.size() <= b2_maxPolygonVertices && IsConvex(outline)) {
    b2PolygonShape polygon;
    polygon.Set(vertices.data(), int32(vertices.size()));
    def.shape = &polygon;
    collider.body->CreateFixture(&def);
    return;
  }
  // Chain edges are one-sided: they stop bodies coming from their right, so
  // the loop must run counter-clockwise for the outside to be solid.
  if (SignedArea2(outline) < 0.0f) std::reverse(vertices.begin(), vertices.end());
  b2ChainShape chain;
  chain.CreateLoop(vertices.data(), int32(vertices.size()));
  def.shape = &chain;
  collider.body->CreateFixture(&def);
}

void PhysicsWorld::Record(Meeting meeting) { meetings.push_back(meeting); }

void PhysicsWorld::SyncBodiesToObjects() {
  // Colliders whose settings changed since their body was built get a new one.
  changed.clear();
  for (Collider* c : colliders)
    if (c && !c->MatchesBuilt()) changed.push_back(c);
  for (Collider* c : changed) {
    Remove(*c);
    Add(*c);
  }
  for (Collider* c : colliders) {
    if (!c) continue;
    if (c->Object().layer != c->bodyLayer) {
      c->bodyLayer = c->Object().layer;
      for (b2Fixture* f = c->body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
    }
    if (c->bodyKind == BodyKind::Dynamic) {
      SyncDynamicBody(*c);
      continue;
    }
    // Most of the terrain stands still: its body is where it was put.
    if (!c->ChainUnchanged()) PlaceBody(*c);
    if (c->bodyKind == BodyKind::Moved) {
      c->body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
      c->body->SetAngularVelocity(0.0f);
    }
  }
}

// Code moved a simulated object (a pooled piece taken out again): its body
// jumps there, keeping its velocity.
void PhysicsWorld::SyncDynamicBody(Collider& collider) {
  const Transform& t = collider.Object().transform;
  const Vec3 p = t.Position();
  if (p.x != collider.synced.x || p.y != collider.synced.y ||
      t.Rotation() != collider.syncedRotation)
    collider.body->SetTransform(b2Vec2(p.x, p.y), t.Rotation() * kDegToRad);
}

// Puts a static or moved body where its object is now.
void PhysicsWorld::PlaceBody(Collider& collider) {
  const Transform& t = collider.Object().transform;
  const Vec3 p = t.Position();
  const b2Vec2 target(p.x, p.y);
  const float angle = t.Rotation() * kDegToRad;
  const b2Transform& now = collider.body->GetTransform();
  if (now.p.x != target.x || now.p.y != target.y || collider.body->GetAngle() != angle)
    collider.body->SetTransform(target, angle);
  collider.MarkChain();
}

void PhysicsWorld::SyncObjectsToBodies() {
  for (Collider* c : colliders) {
    if (!c || c->bodyKind != BodyKind::Dynamic) continue;
    Transform& t = c->Object().transform;
    const b2Vec2 p = c->body->GetPosition();
    t.SetPosition({p.x, p.y, t.Position().z});
    t.SetRotation(c->body->GetAngle() / kDegToRad);
    c->synced = {t.Position().x, t.Position().y};
    c->syncedRotation = t.Rotation();
  }
}

void PhysicsWorld::Dispatch() {
  dispatching.swap(meetings);
  meetings.clear();
  for (std::size_t i = 0; i < dispatching.size(); ++i) {
    // Copy: a callback may disable a collider, which clears entries in place.
    const Meeting m = dispatching[i];
    if (!m.a || !m.b) continue;
    const bool trigger = m.a->isTrigger || m.b->isTrigger;
    auto tell = [&](Collider& self, Collider& other) {
      const auto& components = self.Object().Components();
      for (std::size_t k = 0; k < components.size(); ++k) {
        Component* component = components[k].get();
        if (!component->IsActiveAndEnabled()) continue;
        if (!self.InWorld() || !other.InWorld()) return;
        if (trigger)
          m.begin ? component->OnTriggerEnter(other) : component->OnTriggerExit(other);
        else
          m.begin ? component->OnContactBegin(other) : component->OnContactEnd(other);
      }
    };
    tell(*m.a, *m.b);
    if (dispatching[i].a) tell(*m.b, *m.a);
  }
  dispatching.clear();
}

void PhysicsWorld::Step(float seconds) {
  SyncBodiesToObjects();
  stepping = true;
  world->Step(seconds, 8, 3);
  stepping = false;
  SyncObjectsToBodies();
  Dispatch();
}

}  // namespace quobble
