#pragma once
// Reuses scene objects: everything spawned during play comes from here and is
// handed back here; nothing is destroyed. Idle objects are inactive children of
// the pool, listed per pool key (the name of a template's first instance),
// oldest first.

#include <string>
#include <unordered_map>
#include <vector>

#include "core/SingleInstance.h"

namespace quobble {

class ObjectPool : public SingleInstance<ObjectPool> {
 public:
  // Templates of which one idle instance is made on creation.
  std::vector<const ObjectTemplate*> preloadList;

  SceneObject* Spawn(const ObjectTemplate* recipe, Vec3 position, float rotation,
                     Transform* parent);
  SceneObject* Spawn(const ObjectTemplate* recipe, Vec3 position, float rotation);
  SceneObject* Spawn(const ObjectTemplate* recipe, Vec3 position, Transform* parent);
  SceneObject* Spawn(const ObjectTemplate* recipe, Vec3 position);
  void AddObjectToPool(SceneObject* object);

  void OnCreate() override;

  // Idle objects filed under a key (0 for an unknown key).
  std::size_t IdleCount(const std::string& key) const;

 private:
  // A first-in first-out list that keeps its storage, so that spawning and
  // handing back in a steady state never allocates.
  class IdleList {
   public:
    bool Empty() const { return head == items.size(); }
    std::size_t Size() const { return items.size() - head; }
    void PushBack(SceneObject* object);
    SceneObject* PopFront();

   private:
    std::vector<SceneObject*> items;
    std::size_t head = 0;  // index of the oldest idle object
  };

  SceneObject* Create(const ObjectTemplate& recipe, Vec3 position, float rotation,
                      Transform* parent);

  std::unordered_map<std::string, IdleList> dictionaryPool;
  std::unordered_map<const ObjectTemplate*, std::string> templateKeyPool;
};

}  // namespace quobble
