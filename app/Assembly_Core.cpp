#include "app/SceneAssembly.h"
#include "core/Level.h"
#include "core/ObjectPool.h"
#include "skins/SpriteManager.h"

namespace quobble {

void AssembleCore(Scene& scene, const Options& /*options*/, RunSummary& /*summary*/) {
  SceneObject& level = scene.CreateObject("Level");
  level.AddComponent<Level>();

  scene.CreateObject("ObjectPool").AddComponent<ObjectPool>();

  // The picture lookup by name, ahead of every piece that names pictures.
  scene.CreateObject("SpriteManager").AddComponent<SpriteManager>();
}

}  // namespace quobble
