// Fuzzes the pattern loader: any text is either refused, or gives a pattern
// that builds into a scene and joins the physics world without an assertion.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/Level.h"
#include "core/ObjectPool.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/physics/PhysicsHost.h"
#include "terrain/PatternBuilder.h"
#include "terrain/PatternLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quobble;
  Log::SetEcho(false);
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<PatternData> pattern = PatternLoader::Parse(text, "fuzz.json", error);
  if (!pattern) return 0;
  Scene scene;
  scene.CreateObject("Physics").AddComponent<PhysicsHost>();
  scene.CreateObject("Level").AddComponent<Level>();
  ObjectPool* pool = scene.CreateObject("ObjectPool").AddComponent<ObjectPool>();
  const PatternData& built = *pattern;
  const ObjectTemplate& recipe = scene.AddTemplate(ObjectTemplate(
      built.name, [&built](SceneObject& root) { PatternBuilder::Build(built, root); }));
  pool->Spawn(&recipe, {}, 0.0f, Level::Root());
  scene.Frame(1.0f / 60.0f);
  return 0;
}
