#pragma once
// Builds the game's scene: every manager, template and authored value. Each
// subsystem assembles its own part in its own file (Assembly_<part>.cpp); the
// order of the calls in BuildGameScene is the order of creation. The parts run
// inside one loading scope of the scene: nothing comes alive until all of them
// are done (the order is written in platform/Scene.h).

#include "app/Options.h"
#include "app/RunSummary.h"
#include "platform/Scene.h"

namespace quobble {

// Clears the scene and builds the whole game into it; also installs itself as
// the scene's reload builder.
void BuildGameScene(Scene& scene, const Options& options, RunSummary& summary);

// The parts, in creation order; AssemblePreloads runs once the scene is alive.
void AssembleCore(Scene& scene, const Options& options, RunSummary& summary);
void AssembleComfort(Scene& scene, const Options& options, RunSummary& summary);
void AssembleCamera(Scene& scene, const Options& options, RunSummary& summary);
void AssembleEffects(Scene& scene, const Options& options, RunSummary& summary);
void AssembleTerrain(Scene& scene, const Options& options, RunSummary& summary);
void AssembleLocalization(Scene& scene, const Options& options, RunSummary& summary);
void AssembleDirector(Scene& scene, const Options& options, RunSummary& summary);
void AssembleRender(Scene& scene, const Options& options, RunSummary& summary);
void AssembleRunner(Scene& scene, const Options& options, RunSummary& summary);
void AssembleAnalytics(Scene& scene, const Options& options, RunSummary& summary);
void AssemblePowerups(Scene& scene, const Options& options, RunSummary& summary);
void AssembleTrails(Scene& scene, const Options& options, RunSummary& summary);
void AssembleSkins(Scene& scene, const Options& options, RunSummary& summary);
void AssembleCollectables(Scene& scene, const Options& options, RunSummary& summary);
void AssembleUIInput(Scene& scene, const Options& options, RunSummary& summary);
void AssembleUI(Scene& scene, const Options& options, RunSummary& summary);
void AssembleSound(Scene& scene, const Options& options, RunSummary& summary);
void AssembleMenus(Scene& scene, const Options& options, RunSummary& summary);
void AssembleDebug(Scene& scene, const Options& options, RunSummary& summary);
void AssemblePreloads(Scene& scene, const Options& options, RunSummary& summary);

}  // namespace quobble
