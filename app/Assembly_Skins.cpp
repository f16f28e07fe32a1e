#include "app/SceneAssembly.h"
#include "skins/SkinManager.h"
#include "skins/SpriteManager.h"

namespace quobble {
namespace {

// The runner's figure data: each named figure and the sprite it draws. Two
// catalogue entries ("TronTT", "BigmouthTT") share the figures "Tron" and
// "Bigmouth" under their own IDs.
std::map<std::string, std::string> AuthoredRunnerFigures() {
  const char* const figures[][2] = {
      {"Base", "skin_base"},
      {"BallHead", "skin_ballhead"},
      {"CatFace", "skin_catface"},
      {"Panda", "skin_panda"},
      {"Bunny", "skin_bunny"},
      {"Crown", "skin_crown"},
      {"Globe", "skin_globe"},
      {"Pighead", "skin_pighead"},
      {"Hitman", "skin_hitman"},
      {"Mystery", "skin_mystery"},
      {"Smilemask", "skin_smilemask"},
      {"Batman", "skin_batman"},
      {"Rooster", "skin_rooster"},
      {"Pacman", "skin_pacman"},
      {"Tron", "skin_tron"},
      {"Ninja", "skin_ninja"},
      {"GhostFace", "skin_ghostface"},
      {"HeartGlasses", "skin_heartglasses"},
      {"Santahat", "skin_santahat"},
      {"Streetfighter", "skin_streetfighter"},
      {"DJ", "skin_dj"},
      {"Zombie", "skin_zombie"},
      {"ChineseOperaFacial", "skin_chineseoperafacial"},
      {"Monkeyking", "skin_monkeyking"},
      {"Megaman", "skin_megaman"},
      {"Bigmouth", "skin_bigmouth"},
      {"Scarecrow", "skin_scarecrow"},
  };
  std::map<std::string, std::string> data;
  for (const auto& figure : figures) data[figure[0]] = figure[1];
  return data;
}

}  // namespace

void AssembleSkins(Scene& scene, const Options& /*options*/, RunSummary& summary) {
  scene.CreateObject("SpriteManager").AddComponent<SpriteManager>();

  SceneObject& skinObject = scene.CreateObject("SkinManager");
  skinObject.SetActive(false);
  SkinManager* skins = skinObject.AddComponent<SkinManager>();
  skins->skeletonDataAsset = AuthoredRunnerFigures();
  skinObject.SetActive(true);

  summary.Add("skins_owned", [skins] { return skins->UnlockCount(); });
}

}  // namespace quobble
