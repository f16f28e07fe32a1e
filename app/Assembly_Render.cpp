#include "app/SceneAssembly.h"
#include "camera_fx/CameraRenderTexture.h"
#include "platform/Camera.h"

namespace quobble {

// The main camera's look: the light sky every fade returns to, and the
// channel-offset pass that the smash makes flicker.
void AssembleRender(Scene& scene, const Options& /*options*/, RunSummary& /*summary*/) {
  Camera* camera = scene.FindFirst<Camera>();
  if (!camera) return;
  camera->backgroundColor = {220.0f / 255.0f, 220.0f / 255.0f, 220.0f / 255.0f, 1.0f};
  CameraRenderTexture* pass = camera->Object().AddComponent<CameraRenderTexture>();
  pass->variation = 0.001f;  // screen texture space: about a pixel and a half at 1280 wide
}

}  // namespace quobble
