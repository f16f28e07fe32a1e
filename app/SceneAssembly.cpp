#include "app/SceneAssembly.h"

#include "platform/Log.h"

namespace quobble {

void BuildGameScene(Scene& scene, const Options& options, RunSummary& summary) {
  scene.Clear();
  scene.random.Seed(options.seed);
  // Another stream from the same seed: the looks replay too, apart from the game.
  scene.effectsRandom.Seed(options.seed ^ 0x9e3779b9u);
  summary = RunSummary{};
  summary.Add("frames", [&scene] { return scene.time.frameCount; });
  summary.Add("seed", [options] { return options.seed; });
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
  // Analytics before the powerups: their first roll reports a milestone.
  AssembleAnalytics(scene, options, summary);
  AssemblePowerups(scene, options, summary);
  AssembleTrails(scene, options, summary);
  AssembleSkins(scene, options, summary);
  AssembleUI(scene, options, summary);
  AssembleCollectables(scene, options, summary);
  AssembleSound(scene, options, summary);
  AssembleMenus(scene, options, summary);
  AssembleDebug(scene, options, summary);
  AssemblePreloads(scene, options, summary);  // last: every template exists
  summary.Add("log_errors",
              [] { return Log::Count(LogType::Error) + Log::Count(LogType::Exception); });
  summary.Add("log_warnings", [] { return Log::Count(LogType::Warning); });
  scene.SetBuilder([&summary, options](Scene& s) { BuildGameScene(s, options, summary); });
}

}  // namespace quobble
