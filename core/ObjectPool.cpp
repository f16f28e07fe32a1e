#include "core/ObjectPool.h"

#include <algorithm>

#include "core/Level.h"
#include "platform/Log.h"

namespace quobble {

void ObjectPool::IdleList::PushBack(SceneObject* object) {
  // Objects made outside the pool may be handed in too: then the ring grows.
  if (count == ring.size()) Grow(std::max<std::size_t>(4, 2 * ring.size()));
  ring[(head + count) % ring.size()] = object;
  ++count;
}

SceneObject* ObjectPool::IdleList::PopFront() {
  SceneObject* object = ring[head];
  head = (head + 1) % ring.size();
  --count;
  return object;
}

void ObjectPool::IdleList::NoteMade() {
  if (++made > ring.size()) Grow(std::max<std::size_t>(4, 2 * ring.size()));
}

void ObjectPool::IdleList::Grow(std::size_t capacity) {
  std::vector<SceneObject*> grown(capacity, nullptr);
  for (std::size_t i = 0; i < count; ++i) grown[i] = ring[(head + i) % ring.size()];
  ring = std::move(grown);
  head = 0;
}

SceneObject* ObjectPool::Create(const ObjectTemplate& recipe, Vec3 position, float rotation,
                                Transform* parent) {
  return &GetScene().Instantiate(recipe, position, rotation, parent);
}

SceneObject* ObjectPool::Spawn(const ObjectTemplate* recipe, Vec3 position, float rotation,
                               Transform* parent) {
  if (!recipe) {
    Log::Info("Tried to Spawn Null object");
    return nullptr;
  }
  const auto known = templateKeyPool.find(recipe);
  if (known == templateKeyPool.end()) {
    SceneObject* object = Create(*recipe, position, rotation, parent);
    templateKeyPool.emplace(recipe, object->Name());
    dictionaryPool[object->Name()].NoteMade();
    return object;
  }
  IdleList& list = dictionaryPool[known->second];
  if (list.Empty()) {
    list.NoteMade();
    return Create(*recipe, position, rotation, parent);
  }

  // Activation comes before the move: enable hooks see the parked position.
  SceneObject* object = list.PopFront();
  object->SetActive(true);
  object->transform.SetParent(parent, true);
  object->transform.SetPosition(position);
  object->transform.SetRotation(rotation);
  return object;
}

SceneObject* ObjectPool::Spawn(const ObjectTemplate* recipe, Vec3 position, float rotation) {
  return Spawn(recipe, position, rotation, nullptr);
}

SceneObject* ObjectPool::Spawn(const ObjectTemplate* recipe, Vec3 position, Transform* parent) {
  return Spawn(recipe, position, recipe ? recipe->Rotation() : 0.0f, parent);
}

SceneObject* ObjectPool::Spawn(const ObjectTemplate* recipe, Vec3 position) {
  return Spawn(recipe, position, recipe ? recipe->Rotation() : 0.0f, nullptr);
}

void ObjectPool::AddObjectToPool(SceneObject* object) {
  if (!object) return;
  dictionaryPool[object->Name()].PushBack(object);
  object->transform.SetParent(&GetTransform(), true);
  object->SetActive(false);
}

void ObjectPool::Preload(const ObjectTemplate* recipe) {
  // A parked object is disabled at once, which takes its colliders' bodies
  // out of the world again; they are built when it is spawned. So it is
  // built without the world: creating hundreds of bodies only to destroy
  // them costs the broad phase a scan of its move buffer per fixture.
  Scene& scene = GetScene();
  ScenePhysics* const physics = scene.Physics();
  scene.SetPhysics(nullptr);
  // Spawning a second time must create, not take the first idle one back.
  SceneObject* object = Create(*recipe, Vec3{0.0f, 100.0f, 0.0f}, 0.0f, Level::Root());
  if (templateKeyPool.find(recipe) == templateKeyPool.end())
    templateKeyPool.emplace(recipe, object->Name());
  dictionaryPool[object->Name()].NoteMade();
  AddObjectToPool(object);
  scene.SetPhysics(physics);
}

void ObjectPool::OnCreate() {
  for (const ObjectTemplate* recipe : preloadList)
    AddObjectToPool(Spawn(recipe, Vec3{0.0f, 100.0f, 0.0f}, 0.0f, Level::Root()));
}

std::size_t ObjectPool::IdleCount(const std::string& key) const {
  const auto it = dictionaryPool.find(key);
  return it == dictionaryPool.end() ? 0 : it->second.Size();
}

}  // namespace quobble
