// The pick-ups and the post-game stretch's floating labels: the medal, the
// skin pick-up, the tally counter over the runner and the statistic label.

#include "app/SceneAssembly.h"
#include "core/GameManager.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "runner/CollectableLogic_Medal.h"
#include "runner/CollectableLogic_Skin.h"
#include "terrain/BlockManager.h"
#include "ui/SmoothCounterLogic.h"
#include "ui/UILogic_Stat.h"

namespace quobble {
namespace {

constexpr int kPickUpOrder = 20;  // pick-ups draw over the terrain's decorations
constexpr int kLabelOrder = 30;   // floating labels over everything in the world

Collider& AddPickUpArea(SceneObject& root, Vec2 size) {
  auto* area = root.AddComponent<Collider>();
  area->shape = ColliderShape::Box;
  area->size = size;
  area->isTrigger = true;
  return *area;
}

SpriteRenderer& AddPicture(SceneObject& object, const char* sprite, Vec2 size, int order) {
  auto* picture = object.AddComponent<SpriteRenderer>();
  picture->sprite = sprite;
  picture->size = size;
  picture->sortingOrder = order;
  return *picture;
}

// A medal rests upright on the floor and glints now and then: a highlight
// sweeping across its face in four frames.
ObjectTemplate MedalTemplate() {
  return ObjectTemplate("Medal", [](SceneObject& root) {
    AddPicture(root, "medal", {0.45f, 0.5625f}, kPickUpOrder);
    AddPickUpArea(root, {0.45f, 0.6f});
    auto* medal = root.AddComponent<CollectableLogic_Medal>();
    medal->idleSprite = "medal";
    medal->animationList = {"medal_glint_1", "medal_glint_2", "medal_glint_3", "medal_glint_4"};
    medal->animationSpeed = 16.0f;
    medal->animationChance = 0.35f;
    medal->animationCheckTimerMin = 0.4f;
    medal->animationCheckTimerMax = 1.6f;
  });
}

// The skin pick-up: the skin's own picture inside a golden halo.
ObjectTemplate SkinPickUpTemplate() {
  return ObjectTemplate("SkinPickUp", [](SceneObject& root) {
    AddPickUpArea(root, {0.9f, 1.2f});
    auto* pickUp = root.AddComponent<CollectableLogic_Skin>();
    AddPicture(root.GetScene().CreateObject("halo", &root.transform), "pickup_skin", {1.3f, 1.3f},
               kPickUpOrder);
    pickUp->preview = &AddPicture(root.GetScene().CreateObject("preview", &root.transform),
                                  "skin_base", {0.6f, 0.975f}, kPickUpOrder + 1);
  });
}

TextRenderer& AddLabel(SceneObject& object, float size, Color color) {
  auto* text = object.AddComponent<TextRenderer>();
  text->fontSize = size;
  text->color = color;
  text->outlineColor = {0.169f, 0.176f, 0.259f, 1.0f};  // ink
  text->outlineWidth = 0.12f;
  text->sortingOrder = kLabelOrder;
  return *text;
}

// The tally over the runner: a medal icon over the runner's head (two medals
// while the reward is multiplied) and "+12x2" in sand with an ink outline
// running on to its right.
ObjectTemplate CollectedTemplate() {
  return ObjectTemplate("CollectedCounter", [](SceneObject& root) {
    AddLabel(root, 0.55f, {0.949f, 0.8f, 0.561f, 1.0f}).alignment = TextAlignment::Left;
    root.AddComponent<SmoothCounterLogic>();
    root.AddComponent<UILogic>();
    Scene& scene = root.GetScene();
    SceneObject& normal = scene.CreateObject("iconNormal", &root.transform);
    normal.transform.SetLocalPosition({-0.3f, 0.02f, 0.0f});
    AddPicture(normal, "medal", {0.36f, 0.45f}, kLabelOrder);
    SceneObject& multiplied = scene.CreateObject("iconMultiplied", &root.transform);
    multiplied.transform.SetLocalPosition({-0.3f, 0.02f, 0.0f});
    SceneObject& back = scene.CreateObject("back", &multiplied.transform);
    back.transform.SetLocalPosition({-0.12f, 0.06f, 0.0f});
    AddPicture(back, "medal", {0.36f, 0.45f}, kLabelOrder);
    AddPicture(multiplied, "medal", {0.36f, 0.45f}, kLabelOrder + 1);
  });
}

// A statistic label in the world (the post-game distance and time).
ObjectTemplate StatTemplate() {
  return ObjectTemplate("StatText", [](SceneObject& root) {
    AddLabel(root, 0.42f, {1.0f, 1.0f, 1.0f, 1.0f});
    root.AddComponent<UILogic_Stat>();
  });
}

}  // namespace

void AssembleCollectables(Scene& scene, const Options& /*options*/, RunSummary& /*summary*/) {
  BlockManager* terrain = BlockManager::Instance();
  GameManager* director = GameManager::Instance();
  if (terrain) {
    terrain->postgameMedalTemplate = &scene.AddTemplate(MedalTemplate());
    terrain->postgameCollectedTemplate = &scene.AddTemplate(CollectedTemplate());
    terrain->postgameStatTemplate = &scene.AddTemplate(StatTemplate());
  }
  if (director) {
    director->SkinTemplate = &scene.AddTemplate(SkinPickUpTemplate());
    // A pick-up floats with its middle one unit above the floor block.
    director->skinOffset = {0.0f, 1.0f, 0.0f};
  }
}

}  // namespace quobble
