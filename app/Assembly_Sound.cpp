#include "app/SceneAssembly.h"
#include "camera_fx/SoundManager.h"

namespace quobble {

// The music and sound effects; after the director, whose record says whether
// the sound is muted.
void AssembleSound(Scene& scene, const Options& /*options*/, RunSummary& summary) {
  SceneObject& object = scene.CreateObject("SoundManager");
  object.AddComponent<SoundManager>();
  summary.Add("sound_muted", [&scene] { return scene.audio.Muted(); });
}

}  // namespace quobble
