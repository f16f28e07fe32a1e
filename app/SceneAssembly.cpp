#include "app/SceneAssembly.h"

#include "platform/Log.h"

namespace quobble {
namespace {

// The parts, in creation order: every object and every authored field. Nothing
// comes alive while they run, so a part may set references to objects of a
// later one and read the fields of an earlier one, never what a hook computes.
void AssembleParts(Scene& scene, const Options& options, RunSummary& summary) {
  AssembleCore(scene, options, summary);
  AssembleUIInput(scene, options, summary);
  AssembleComfort(scene, options, summary);
  AssembleCamera(scene, options, summary);
  AssembleEffects(scene, options, summary);
  AssembleTerrain(scene, options, summary);
  AssembleLocalization(scene, options, summary);
  AssembleDirector(scene, options, summary);
  AssembleRender(scene, options, summary);
  AssembleRunner(scene, options, summary);
  AssembleAnalytics(scene, options, summary);
  AssemblePowerups(scene, options, summary);
  AssembleTrails(scene, options, summary);
  AssembleSkins(scene, options, summary);
  AssembleUI(scene, options, summary);
  AssembleCollectables(scene, options, summary);
  AssembleSound(scene, options, summary);
  AssembleMenus(scene, options, summary);
  AssembleDebug(scene, options, summary);
}

}  // namespace

void BuildGameScene(Scene& scene, const Options& options, RunSummary& summary) {
  scene.Clear();
  scene.random.Seed(options.seed);
  // Another stream from the same seed: the looks replay too, apart from the game.
  scene.effectsRandom.Seed(options.seed ^ 0x9e3779b9u);
  summary = RunSummary{};
  summary.Add("frames", [&scene] { return scene.time.frameCount; });
  summary.Add("seed", [options] { return options.seed; });
  {
    // The scope's end wakes the whole scene at once: every OnCreate, then
    // every OnEnable, in creation order (platform/Scene.h).
    const Scene::LoadingScope loading(scene);
    AssembleParts(scene, options, summary);
  }
  AssemblePreloads(scene, options, summary);  // alive: every template and manager exists
  summary.Add("log_errors",
              [] { return Log::Count(LogType::Error) + Log::Count(LogType::Exception); });
  summary.Add("log_warnings", [] { return Log::Count(LogType::Warning); });
  scene.SetBuilder([&summary, options](Scene& s) { BuildGameScene(s, options, summary); });
}

}  // namespace quobble
