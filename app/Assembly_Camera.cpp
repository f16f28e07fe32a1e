#include "app/SceneAssembly.h"
#include "platform/Camera.h"

namespace quobble {

// The main camera. Half a view height of 5 units shows the corridor (floor and
// ceiling rows with the gap between them) with room above for the HUD.
void AssembleCamera(Scene& scene, const Options& options, RunSummary& /*summary*/) {
  SceneObject& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.transform.SetPosition({0.0f, 0.0f, -10.0f});
  Camera* camera = cameraObject.AddComponent<Camera>();
  camera->orthographicSize = 5.0f;
  camera->pixelWidth = options.width;
  camera->pixelHeight = options.height;
  scene.input.screenWidth = options.width;
  scene.input.screenHeight = options.height;
}

}  // namespace quobble
