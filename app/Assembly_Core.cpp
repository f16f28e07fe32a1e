#include "app/SceneAssembly.h"
#include "core/Level.h"
#include "core/ObjectPool.h"
#include "skins/SpriteManager.h"

namespace quobble {

// Managers are configured on an inactive object and then activated, so that
// their creation hooks see the authored values.
void AssembleCore(Scene& scene, const Options& /*options*/, RunSummary& /*summary*/) {
  SceneObject& level = scene.CreateObject("Level");
  level.AddComponent<Level>();

  SceneObject& poolObject = scene.CreateObject("ObjectPool");
  poolObject.SetActive(false);
  poolObject.AddComponent<ObjectPool>();
  poolObject.SetActive(true);

  // The picture lookup by name, ahead of every piece that names pictures.
  scene.CreateObject("SpriteManager").AddComponent<SpriteManager>();
}

}  // namespace quobble
