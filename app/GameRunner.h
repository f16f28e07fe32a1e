#pragma once
// Runs the game in the mode the options ask for; returns the exit code.

#include "app/Options.h"

namespace quobble {

int RunGame(const Options& options, const char* executablePath);

// Builds the scene into `scene` with the options' data and content folders.
class Scene;
class RunSummary;
void PrepareScene(Scene& scene, const Options& options, const char* executablePath,
                  RunSummary& summary);

}  // namespace quobble
