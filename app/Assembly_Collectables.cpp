// The pick-ups and the post-game stretch's floating labels: the medal, the
// skin pick-up, the tally counter over the runner and the statistic label.

#include "app/SceneAssembly.h"
#include "app/UiParts.h"
#include "core/GameManager.h"
#include "core/NewBestManager.h"
#include "localization/MultilanguageAdapter.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "runner/CollectableLogic_Medal.h"
#include "runner/CollectableLogic_Skin.h"
#include "terrain/BlockManager.h"
#include "ui/SmoothCounterLogic.h"
#include "ui/UILogic_Stat.h"
#include "ui/UIManager.h"

namespace quobble {
namespace {

constexpr int kPickUpOrder = 20;  // pick-ups draw over the terrain's decorations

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
    medal->collectVFX = root.GetScene().FindTemplate("VFX_CollectMedal");
    medal->offset = {0.0f, 0.0f, -1.0f};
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
    // Its announcement is the next-skin badge (the menu's floating texts).
    pickUp->uiDisplay = root.GetScene().FindTemplate("NextSkinUnlockObject");
    pickUp->collectVFX = root.GetScene().FindTemplate("VFX_CollectSkin");
    pickUp->offset = {0.0f, 0.0f, -1.0f};
    AddPicture(root.GetScene().CreateObject("halo", &root.transform), "pickup_skin", {1.3f, 1.3f},
               kPickUpOrder);
    pickUp->preview = &AddPicture(root.GetScene().CreateObject("preview", &root.transform),
                                  "skin_base", {0.6f, 0.975f}, kPickUpOrder + 1);
  });
}

// A world-canvas label (canvas units: 100 to the world unit), 8 ems wide.
UIText& AddLabel(SceneObject& root, float size, Color color, UIHorizontal align) {
  return ui_parts::AddWorldLabel(root, size, color, {8.0f, 1.3f}, align);
}

UIImage& AddIcon(SceneObject& parent, const char* name, Vec2 at) {
  SceneObject& object = parent.GetScene().CreateObject(name, &parent.transform);
  // `at` is in canvas units from the middle of the parent's left edge (the
  // runner's centre line), the icon's right edge there.
  RectTransform* rt = object.AddComponent<RectTransform>();
  rt->Anchor({0.0f, 0.5f}, {36.0f, 45.0f}, at);
  rt->pivot = {1.0f, 0.5f};
  UIImage* image = object.AddComponent<UIImage>();
  image->sprite = "medal";
  image->raycastTarget = false;
  return *image;
}

// The tally over the runner: a medal icon over the runner's head (two medals
// while the reward is multiplied) and "+12x2" in sand running on to its right.
ObjectTemplate CollectedTemplate() {
  return ObjectTemplate("CollectedCounter", [](SceneObject& root) {
    constexpr float kSize = 55.0f;  // canvas units per em
    AddLabel(root, kSize, {0.949f, 0.8f, 0.561f, 1.0f}, UIHorizontal::Left);
    root.AddComponent<SmoothCounterLogic>();
    root.AddComponent<UILogic>();
    // The text box starts at the runner's centre line; the icons sit just left of it.
    RectTransform* rt = root.GetComponent<RectTransform>();
    rt->pivot = {0.0f, 0.5f};
    AddIcon(root, "iconNormal", {-6.0f, 2.0f});
    SceneObject& pair = root.GetScene().CreateObject("iconMultiplied", &root.transform);
    pair.AddComponent<RectTransform>()->Stretch();
    AddIcon(pair, "back", {-18.0f, 8.0f});
    AddIcon(pair, "front", {-4.0f, 0.0f});
  });
}

// A statistic label in the world (the post-game distance and time, the rows
// under the menu's terrain).
ObjectTemplate StatTemplate() {
  return ObjectTemplate("StatText", [](SceneObject& root) {
    constexpr float kSize = 42.0f;  // canvas units per em
    AddLabel(root, kSize, {1.0f, 1.0f, 1.0f, 1.0f}, UIHorizontal::Center);
    // Room for a long statistic's label and value at the readable size in
    // every language ("QUÃNG ĐƯỜNG TRUNG BÌNH: 1,234.5km").
    root.GetComponent<RectTransform>()->sizeDelta.x = kSize * 17.0f;
    root.AddComponent<UILogic_Stat>();
  });
}

// The flag at the record's best distance: a pole on the floor with a sand
// pennant, standing behind the pick-ups' layer.
ObjectTemplate BestFlagTemplate() {
  return ObjectTemplate("BestFlag", [](SceneObject& root) {
    AddPicture(root, "flag_best", {1.0f, 2.0f}, kPickUpOrder - 1);
  });
}

// The record in the world and the moment of beating it.
void AssembleNewBest(Scene& scene, RunSummary& summary) {
  SceneObject& object = scene.CreateObject("NewBestManager");
  auto* newBest = object.AddComponent<NewBestManager>();
  newBest->FlagTemplate = &scene.AddTemplate(BestFlagTemplate());
  // The pole's foot on the walking surface: the flag is two units tall and a
  // floor block's position lies half a unit above its surface.
  newBest->flagOffset = {0.0f, 0.5f, -1.0f};
  summary.Add("new_best", [newBest] { return newBest->Beaten(); });
}

}  // namespace

void AssembleCollectables(Scene& scene, const Options& /*options*/, RunSummary& summary) {
  BlockManager* terrain = BlockManager::Instance();
  GameManager* director = GameManager::Instance();
  if (terrain) {
    terrain->postgameMedalTemplate = &scene.AddTemplate(MedalTemplate());
    terrain->postgameCollectedTemplate = &scene.AddTemplate(CollectedTemplate());
  }
  if (UIManager* ui = UIManager::Instance()) ui->StatText = &scene.AddTemplate(StatTemplate());
  if (director) {
    director->SkinTemplate = &scene.AddTemplate(SkinPickUpTemplate());
    // A pick-up floats with its middle one unit above the floor block.
    director->skinOffset = {0.0f, 1.0f, 0.0f};
  }
  AssembleNewBest(scene, summary);
}

}  // namespace quobble
