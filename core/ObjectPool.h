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
  // Makes one instance of the template and parks it idle, as the preload list
  // does on creation.
  void Preload(const ObjectTemplate* recipe);

  void OnCreate() override;

  // Idle objects filed under a key (0 for an unknown key).
  std::size_t IdleCount(const std::string& key) const;

 private:
  // A first-in first-out ring of idle objects. It has room for every object
  // made under its key (the pool notes each one), so that spawning and handing
  // back never allocate once the objects exist.
  class IdleList {
   public:
    bool Empty() const { return count == 0; }
    std::size_t Size() const { return count; }
    void PushBack(SceneObject* object);
    SceneObject* PopFront();
    // One more object exists under this key: room for it too.
    void NoteMade();

   private:
    void Grow(std::size_t capacity);

    std::vector<SceneObject*> ring;
    std::size_t head = 0;   // index of the oldest idle object
    std::size_t count = 0;  // idle objects
    std::size_t made = 0;   // objects made under this key
  };

  SceneObject* Create(const ObjectTemplate& recipe, Vec3 position, float rotation,
                      Transform* parent);

  std::unordered_map<std::string, IdleList> dictionaryPool;
  std::unordered_map<const ObjectTemplate*, std::string> templateKeyPool;
};

}  // namespace quobble
