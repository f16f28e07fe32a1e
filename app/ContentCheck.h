#pragma once
// The content the game cannot start without: the menu pattern (the terrain
// has nothing to lay without it), the start and tutorial patterns (a run
// begins at their start line) and the colour palette every picture is drawn
// in. The language files are not among them: English is built in.

#include <string>
#include <vector>

namespace quobble {

class Scene;

// What of the essential content the built scene lacks, one description each
// (what it is and where it was looked for); empty when everything is there.
std::vector<std::string> MissingEssentialContent(Scene& scene);

// Logs an Error for each missing piece and one naming the content folder;
// false when anything was missing.
bool CheckEssentialContent(Scene& scene);

}  // namespace quobble
