#include "app/ContentCheck.h"

#include "platform/Log.h"
#include "platform/Scene.h"
#include "terrain/BlockManager.h"

namespace quobble {
namespace {

constexpr const char* kPaletteFile = "Art/palette.json";

}  // namespace

std::vector<std::string> MissingEssentialContent(const Scene& scene) {
  std::vector<std::string> missing;
  const BlockManager* terrain = scene.FindFirst<BlockManager>();
  if (!terrain || !terrain->FindTemplate(BlockManager::pattern_menu))
    missing.push_back(std::string("the menu pattern ") + BlockManager::pattern_menu +
                      " (in Templates/Patterns/)");
  if (!scene.resources.Exists(kPaletteFile))
    missing.push_back(std::string("the colour palette ") + kPaletteFile);
  return missing;
}

bool CheckEssentialContent(const Scene& scene) {
  const std::vector<std::string> missing = MissingEssentialContent(scene);
  for (const std::string& piece : missing) Log::Error("Missing content: " + piece);
  if (missing.empty()) return true;
  Log::Error("The game cannot start without its content; the content folder " +
             scene.resources.Folder().string() +
             " lacks what is named above (--content-dir chooses another)");
  return false;
}

}  // namespace quobble
