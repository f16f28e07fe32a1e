#include "app/ContentCheck.h"

#include <utility>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "terrain/BlockManager.h"

namespace quobble {
namespace {

constexpr const char* kPaletteFile = "Art/palette.json";

}  // namespace

std::vector<std::string> MissingEssentialContent(Scene& scene) {
  std::vector<std::string> missing;
  BlockManager* terrain = scene.FindFirst<BlockManager>();
  // The start pattern holds the line that begins a run, the tutorial pattern
  // the first run's steps: no other pattern stands in for them.
  const std::pair<const char*, const char*> patterns[] = {
      {"the menu pattern ", BlockManager::pattern_menu},
      {"the start pattern ", BlockManager::pattern_start},
      {"the tutorial pattern ", BlockManager::pattern_tutorial}};
  for (const auto& [what, name] : patterns)
    if (!terrain || !terrain->HasPattern(name))
      missing.push_back(std::string(what) + name + " (in Templates/Patterns/)");
  if (!scene.resources.Exists(kPaletteFile))
    missing.push_back(std::string("the colour palette ") + kPaletteFile);
  return missing;
}

bool CheckEssentialContent(Scene& scene) {
  const std::vector<std::string> missing = MissingEssentialContent(scene);
  for (const std::string& piece : missing) Log::Error("Missing content: " + piece);
  if (missing.empty()) return true;
  Log::Error("The game cannot start without its content; the content folder " +
             scene.resources.Folder().string() +
             " lacks what is named above (--content-dir chooses another)");
  return false;
}

}  // namespace quobble
