#include "app/SceneAssembly.h"
#include "platform/anim/SkeletonDataAsset.h"
#include "skins/SkinManager.h"

namespace quobble {

void AssembleSkins(Scene& scene, const Options& /*options*/, RunSummary& summary) {
  SceneObject& skinObject = scene.CreateObject("SkinManager");
  SkinManager* skins = skinObject.AddComponent<SkinManager>();
  if (const SkeletonDataAsset* runner = scene.FindFirst<SkeletonDataAsset>())
    skins->skeletonDataAsset = runner->data;

  summary.Add("skins_owned", [skins] { return skins->UnlockCount(); });
}

}  // namespace quobble
