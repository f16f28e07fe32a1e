#pragma once
// The per-type accessor of the managers. Instance() looks up the first live
// component of type T in the active scene on first use and caches it; it never
// creates one. Destroying the cached instance clears the cache. The game runs
// on one thread, so the lookup takes no lock.
//
//   class GameManager : public SingleInstance<GameManager> { ... };
//   if (GameManager* gm = GameManager::Instance()) gm->StartGame();

#include "platform/Scene.h"

namespace quobble {

template <typename T>
class SingleInstance : public Component {
 public:
  static T* Instance() {
    if (!_instance) {
      if (Scene* scene = Scene::Active()) {
        _instance = scene->FindFirst<T>();
        _instanceBase = _instance;
      }
    }
    return _instance;
  }

  ~SingleInstance() override {
    if (_instanceBase == this) {
      _instance = nullptr;
      _instanceBase = nullptr;
    }
  }

 private:
  static inline T* _instance = nullptr;
  // The same object seen as this base, for the comparison in the destructor.
  static inline const SingleInstance* _instanceBase = nullptr;
};

}  // namespace quobble
