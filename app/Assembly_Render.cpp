#include "app/PointerInputLogic.h"
#include "app/SceneAssembly.h"
#include "camera_fx/CameraRenderTexture.h"
#include "localization/MultilanguageAdapter.h"
#include "platform/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

namespace quobble {
namespace {

constexpr Color kInk{0x2b / 255.0f, 0x2d / 255.0f, 0x42 / 255.0f, 1.0f};  // palette "ink"
constexpr int kLabelOrder = 10;  // labels and images over terrain and markers

// The world-space label of the start countdown and the tutorial hint: white
// bold capitals with an ink outline, readable on the sky and on the terrain,
// in the font and size of the device's language.
void AddWorldTextTemplate(Scene& scene) {
  scene.AddTemplate(ObjectTemplate("WorldText", [](SceneObject& root) {
    auto* text = root.AddComponent<TextRenderer>();
    text->fontSize = 29.0f;  // points: about a block's height for capitals
    text->color = {1.0f, 1.0f, 1.0f, 1.0f};
    text->outlineColor = kInk;
    text->outlineWidth = 0.08f;
    text->sortingOrder = kLabelOrder;
    root.AddComponent<MultilanguageAdapter>();  // the language's font and size
  }));
}

// The world-space image beside the start line (the flag).
void AddWorldImageTemplate(Scene& scene) {
  scene.AddTemplate(ObjectTemplate("WorldImage", [](SceneObject& root) {
    auto* image = root.AddComponent<SpriteRenderer>();
    image->size = {1.0f, 1.0f};
    image->sortingOrder = kLabelOrder;
  }));
}

}  // namespace

// The main camera's look: the light sky every fade returns to, and the
// channel-offset pass that the smash makes flicker; the pointers as input;
// and the templates of world-space labels and images.
void AssembleRender(Scene& scene, const Options& /*options*/, RunSummary& /*summary*/) {
  Camera* camera = Camera::Main(scene);
  if (!camera) return;
  camera->backgroundColor = {220.0f / 255.0f, 220.0f / 255.0f, 220.0f / 255.0f, 1.0f};
  SceneObject& cameraObject = camera->Object();
  cameraObject.SetActive(false);
  CameraRenderTexture* pass = cameraObject.AddComponent<CameraRenderTexture>();
  pass->variation = 0.001f;  // screen texture space: about a pixel and a half at 1280 wide
  cameraObject.SetActive(true);

  scene.CreateObject("PointerInput").AddComponent<PointerInputLogic>();
  AddWorldTextTemplate(scene);
  AddWorldImageTemplate(scene);
}

}  // namespace quobble
