#pragma once
// `quobble --anim-report`: the runner's skeleton and what its animation
// records ask of it. Lists every animation (name, duration, loop or once,
// events), the run loops, seams, smash poses and death animations with the
// animation each names, every skin with the number of attachments it lacks,
// and finally each seam, surface and pose case that has no animation.

#include <ostream>

namespace quobble {

class Scene;

// Writes the report for the assembled scene `scene`; returns 0 when nothing is
// missing, 1 otherwise.
int RunAnimReport(Scene& scene, std::ostream& out);

}  // namespace quobble
