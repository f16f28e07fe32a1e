#include "core/ObjectPool.h"

#include "core/Level.h"
#include "platform/Log.h"

namespace quobble {

void ObjectPool::IdleList::PushBack(SceneObject* object) {
  if (head == items.size()) {
    items.clear();  // keeps the capacity
    head = 0;
  }
  items.push_back(object);
}

SceneObject* ObjectPool::IdleList::PopFront() {
  SceneObject* object = items[head++];
  if (head == items.size()) {
    items.clear();
    head = 0;
  }
  return object;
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
    dictionaryPool.try_emplace(object->Name());
    return object;
  }
  IdleList& list = dictionaryPool[known->second];
  if (list.Empty()) return Create(*recipe, position, rotation, parent);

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
