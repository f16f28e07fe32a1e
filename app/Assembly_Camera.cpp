#include "app/SceneAssembly.h"
#include "camera_fx/CameraLogic.h"
#include "core/GlobalSettings.h"
#include "platform/Camera.h"

namespace quobble {

// The main camera. Half a view height of 5 units: the camera stands 2 above the
// runner's feet, so the view spans 3 below the floor surface to 7 above it: the
// floor row, the corridor (gaps of 2 to 4) and the ceiling row, with room at
// the top for the HUD. On the 2436x1125 reference screen that is 21.7 columns
// across, on 16:9 windows 17.8 and on 16:10 16: at the top speed of 7 the
// player still sees 1.6 s of track ahead of the runner, which stands 30 % from
// the left edge, and a whole warning shake's worth of crush columns. Narrower
// screens (4:3, a phone held upright) keep those 16 columns and see more of
// the floor and the ceiling instead, whose blocks reach far enough beyond the
// corridor to fill a portrait view of 1:2.3.
void AssembleCamera(Scene& scene, const Options& options, RunSummary& /*summary*/) {
  SceneObject& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.transform.SetPosition({0.0f, 0.0f, -10.0f});
  Camera* camera = cameraObject.AddComponent<Camera>();
  camera->orthographicSize = 5.0f;
  camera->minimumHalfWidth = 8.0f;  // 16 columns across at any aspect
  auto* follow = cameraObject.AddComponent<CameraLogic>();
  follow->followRunner = true;
  follow->followOffset = {0.0f, GlobalSettings::cameraFollowOffsetYNormal,
                          GlobalSettings::cameraFollowOffsetZ};
  scene.screen = Screen::Whole(options.width, options.height);  // a window measures it again
}

}  // namespace quobble
