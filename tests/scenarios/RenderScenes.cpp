/*
 * Fills a caller's scene in layers: the corridor sets the camera, screen and blocks, the menu puts
 * sprites and a label on top, and the run adds effects to the runner. Each layer calls the one
 * below, so calling two of them on one scene would create its objects twice. Later steps find the
 * runner and the camera by object name alone, so renaming either would silently stop the effects
 * or the movement.
 */
#include "tests/scenarios/RenderScenes.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace quobble {
namespace {

constexpr float kRunSpeed = 4.0f;  // world units per s, the runner's normal speed

void AddBlock(Scene& scene, float x, bool floor) {
  SceneObject& block = scene.CreateObject(floor ? "BotBlock" : "TopBlock");
  block.transform.SetPosition(
      {x, floor ? RenderSceneLayout::kFloorY : RenderSceneLayout::kCeilingY, 0.0f});
  MeshRenderer* r = block.AddComponent<MeshRenderer>();
  // The quad's origin lies on the edge facing the corridor and d points away from it: floor blocks
  // fill y −2 to −4.5, ceiling blocks 2 to 4.5.
  const float d = floor ? -RenderSceneLayout::kBlockDepth : RenderSceneLayout::kBlockDepth;
  Mesh mesh;
  mesh.vertices = {{-0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, d}, {-0.5f, d}};
  for (const Vec3& v : mesh.vertices) mesh.uvs.push_back(v.XY());
  mesh.triangles = {0, 1, 2, 0, 2, 3};
  r->mesh = std::make_shared<const Mesh>(std::move(mesh));
  r->material = floor ? "floor" : "ceiling";
}

// The name serves as both object name and sprite key, which is how Run and Advance can find
// "runner" later.
SceneObject& AddSprite(Scene& scene, const char* name, Vec3 position, Vec2 size) {
  SceneObject& object = scene.CreateObject(name);
  object.transform.SetPosition(position);
  SpriteRenderer* s = object.AddComponent<SpriteRenderer>();
  s->sprite = name;
  s->size = size;
  return object;
}

}  // namespace

Camera& RenderScenes::Corridor(Scene& scene, int columns, int width, int height) {
  SceneObject& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.transform.SetPosition({0.0f, 0.0f, -10.0f});
  Camera* camera = cameraObject.AddComponent<Camera>();
  camera->orthographicSize = 5.0f;
  scene.screen = Screen::Whole(width, height);
  camera->backgroundColor = {220.0f / 255.0f, 220.0f / 255.0f, 220.0f / 255.0f, 1.0f};
  // A quarter of the columns lie left of x = 0 and the rest ahead: 40 columns put block centres at
  // −10 to 29.
  const float first = -float(columns) / 4.0f;
  for (int i = 0; i < columns; ++i) {
    AddBlock(scene, first + float(i), true);
    AddBlock(scene, first + float(i), false);
  }
  return *camera;
}

Camera& RenderScenes::Menu(Scene& scene, int width, int height, int columns) {
  Camera& camera = Corridor(scene, columns, width, height);
  const float floorY = RenderSceneLayout::kFloorY;
  // Each y offset is half the sprite's height, so a centred sprite rests on the surface: 0.45 for
  // a height of 0.9.
  AddSprite(scene, "runner", {-3.0f, floorY + 0.45f, -1.0f}, {0.6f, 0.9f});
  AddSprite(scene, "flag_start", {1.0f, floorY + 0.75f, 0.0f}, {1.0f, 1.5f});
  // Tinted with the background colour and placed in front of the ceiling blocks, the sign looks
  // cut out of them.
  AddSprite(scene, "sign_landmark", {4.0f, RenderSceneLayout::kCeilingY + 1.5f, -0.5f},
            {2.0f, 2.0f})
      .GetComponent<SpriteRenderer>()
      ->color = camera.backgroundColor;
  AddSprite(scene, "marker_crush", {3.0f, floorY + 0.4f, -0.5f}, {0.8f, 0.8f});
  AddSprite(scene, "marker_crush", {3.0f, RenderSceneLayout::kCeilingY - 0.4f, -0.5f}, {0.8f, 0.8f})
      .GetComponent<SpriteRenderer>()
      ->flipY = true;
  SceneObject& label = scene.CreateObject("Countdown");
  label.transform.SetPosition({1.0f, 0.5f, -2.0f});
  TextRenderer* text = label.AddComponent<TextRenderer>();
  text->text = "3";
  text->fontSize = 1.2f;
  text->outlineWidth = 0.08f;
  text->color = {1.0f, 1.0f, 1.0f, 1.0f};
  text->outlineColor = {0.17f, 0.18f, 0.26f, 1.0f};
  return camera;
}

Camera& RenderScenes::Run(Scene& scene, int width, int height) {
  Camera& camera = Menu(scene, width, height, 300);
  // The loop only adds components; creating objects here would change the list being walked.
  for (const auto& object : scene.Objects())
    if (object->Name() == "runner") {
      TrailRenderer* trail = object->AddComponent<TrailRenderer>();
      trail->startWidth = 0.3f;
      trail->colorGradient =
          Gradient::Between({0.88f, 0.48f, 0.37f, 0.8f}, {0.88f, 0.48f, 0.37f, 0.0f});
      ParticleSystem* dust = object->AddComponent<ParticleSystem>();
      dust->looping = true;
      // Emission follows distance, so dust appears only while the runner moves.
      dust->rateOverDistance = 6.0f;
      dust->sprite = "dot";
      dust->colorOverLifetime =
          Gradient::Between({0.75f, 0.76f, 0.84f, 1.0f}, {0.75f, 0.76f, 0.84f, 0.0f});
      dust->gravity = {0.0f, -2.0f};
    }
  return camera;
}

// Shifts both by the same step, which keeps the runner at its place on screen. Only positions
// change here; the effects are not stepped.
void RenderScenes::Advance(Scene& scene, float dt) {
  for (const auto& object : scene.Objects())
    if (object->Name() == "runner" || object->Name() == "Main Camera")
      object->transform.SetPosition(object->transform.Position() +
                                    Vec3{kRunSpeed * dt, 0.0f, 0.0f});
}

}  // namespace quobble
