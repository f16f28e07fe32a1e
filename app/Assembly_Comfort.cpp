#include "app/SceneAssembly.h"
#include "core/ComfortManager.h"

namespace quobble {

// The comfort settings, before anything that shakes or flashes reads them.
void AssembleComfort(Scene& scene, const Options& options, RunSummary& summary) {
  SceneObject& object = scene.CreateObject("ComfortManager");
  auto* comfort = object.AddComponent<ComfortManager>();
  comfort->forceReducedMotion = options.reducedMotion;
  summary.Add("reduced_motion", [comfort] { return comfort->ReducedMotion(); });
}

}  // namespace quobble
