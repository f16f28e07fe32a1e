/*
 * Turns pattern data into scene objects under one root. Build adds the pattern component first
 * because later steps write into it: the rows fill its block parents, the anchors fill the
 * variant's own fields, and post-game triggers keep a pointer to it. The variant is chosen by name
 * once, in AddPattern; after that dynamic_cast tells which one it is. Positions are local to the
 * parent, so the tree can be built wherever the root stands.
 */
#include "terrain/PatternBuilder.h"

#include "core/GlobalSettings.h"
#include "platform/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "terrain/Block.h"
#include "terrain/BlockMeshCache.h"
#include "terrain/BlockPattern_Landmark.h"
#include "terrain/BlockPattern_Postgame.h"
#include "terrain/BlockPattern_StartTutorial.h"
#include "terrain/MenuTrigger.h"
#include "terrain/PostgameTrigger.h"
#include "terrain/SmashTrigger.h"
#include "terrain/StartTrigger.h"
#include "terrain/TutorialTrigger.h"

namespace quobble {
namespace {

constexpr float kDecorationZ = -0.5f;  // in front of the blocks

// Matches anywhere in the name, so "BlockPattern_Landmark_3" still selects the landmark variant.
bool NameHas(const PatternData& data, const char* part) {
  return data.name.find(part) != std::string::npos;
}

SceneObject& Child(SceneObject& parent, const std::string& name, Vec2 position, float z = 0.0f) {
  SceneObject& child = parent.GetScene().CreateObject(name, &parent.transform);
  child.transform.SetLocalPosition(Vec3(position, z));
  return child;
}

SpriteRenderer* AddSprite(SceneObject& object, const std::string& sprite, Vec2 size) {
  auto* renderer = object.AddComponent<SpriteRenderer>();
  renderer->sprite = sprite;
  renderer->size = size;
  return renderer;
}

}  // namespace

void PatternBuilder::Build(const PatternData& data, SceneObject& root, BlockMeshCache* meshes) {
  BlockPattern* pattern = AddPattern(data, root);
  pattern->customPattern = data.customPattern;
  pattern->visualDifficulty = data.rating;
  pattern->botBlocks = AddRow(data, root, true, meshes);
  pattern->topBlocks = AddRow(data, root, false, meshes);
  AddAnchors(data, root, *pattern);
  AddTriggers(data, root, *pattern);
  AddSprites(data, root);
}

// The first match wins, and a name that matches none of the parts gets the plain BlockPattern.
BlockPattern* PatternBuilder::AddPattern(const PatternData& data, SceneObject& root) {
  if (NameHas(data, "BlockPattern_SpecialStartGame"))
    return root.AddComponent<BlockPattern_Start>();
  if (NameHas(data, "BlockPattern_SpecialTutorial"))
    return root.AddComponent<BlockPattern_StartTutorial>();
  if (NameHas(data, "BlockPattern_SpecialPostGame"))
    return root.AddComponent<BlockPattern_Postgame>();
  if (NameHas(data, "BlockPattern_Landmark")) return root.AddComponent<BlockPattern_Landmark>();
  return root.AddComponent<BlockPattern>();
}

Transform* PatternBuilder::AddRow(const PatternData& data, SceneObject& root, bool floor,
                                  BlockMeshCache* meshes) {
  SceneObject& row = Child(root, floor ? "botBlocks" : "topBlocks", {});
  const auto& outlines = floor ? data.floor : data.ceiling;
  for (std::size_t i = 0; i < outlines.size(); ++i) {
    // Column i stands at local x = i, one unit from its neighbours, and the blocks are created in
    // column order.
    SceneObject& block =
        Child(row, (floor ? "bot_" : "top_") + std::to_string(i), {float(i), 0.0f});
    block.layer = floor ? GlobalSettings::layer_ground : GlobalSettings::layer_ceiling;
    auto* collider = block.AddComponent<Collider>();
    // The collider takes the same outline as the shared mesh below, so the drawn shape and the
    // solid one agree.
    collider->points = outlines[i];
    auto* renderer = block.AddComponent<MeshRenderer>();
    renderer->material = floor ? "floor" : "ceiling";
    if (meshes) renderer->mesh = meshes->For(outlines[i]);
    // Added last, when the block's layer, collider outline and material are already in place.
    block.AddComponent<Block>()->isBotBlock = floor;
  }
  return &row.transform;
}

void PatternBuilder::AddAnchors(const PatternData& data, SceneObject& root, BlockPattern& pattern) {
  // An anchor absent from the data gives null and creates no object. The label code of
  // BlockPattern_Start and BlockPattern_Postgame skips null anchors, so such a pattern merely
  // lacks that label.
  auto anchor = [&](const char* name) -> Transform* {
    const AnchorData* a = data.FindAnchor(name);
    return a ? &Child(root, name, a->position).transform : nullptr;
  };
  // These are separate tests, not an else chain: BlockPattern_StartTutorial derives from
  // BlockPattern_Start, so a tutorial pattern takes the four anchors here and hidePosition below.
  if (auto* start = dynamic_cast<BlockPattern_Start*>(&pattern)) {
    start->position1 = anchor("position1");
    start->position2 = anchor("position2");
    start->position3 = anchor("position3");
    start->flag = anchor("flag");
    // The sprite sits on the anchor object itself, at z = 0, because anchor() passes no depth; the
    // sign and the decorations use kDecorationZ.
    if (start->flag) AddSprite(start->flag->Owner(), start->flagSprite, {1.0f, 1.5f});
  }
  if (auto* tutorial = dynamic_cast<BlockPattern_StartTutorial*>(&pattern))
    tutorial->hidePosition = anchor("hidePosition");
  if (auto* postgame = dynamic_cast<BlockPattern_Postgame*>(&pattern)) {
    postgame->stat1Pos = anchor("stat1Pos");
    postgame->stat2Pos = anchor("stat2Pos");
  }
  if (auto* landmark = dynamic_cast<BlockPattern_Landmark*>(&pattern)) {
    // Without a sign in the data, landmarkRenderer stays null.
    if (const AnchorData* sign = data.FindAnchor("sign")) {
      SceneObject& object = Child(root, "sign", sign->position, kDecorationZ);
      landmark->landmarkRenderer = AddSprite(object, "sign_landmark", {2.0f, 2.0f});
    }
  }
}

void PatternBuilder::AddTriggers(const PatternData& data, SceneObject& root,
                                 BlockPattern& pattern) {
  for (std::size_t i = 0; i < data.triggers.size(); ++i) {
    const TriggerData& t = data.triggers[i];
    SceneObject& object = Child(root, "trigger_" + std::to_string(i), t.position);
    // Every kind shares this box area; only the component added in the switch differs.
    auto* area = object.AddComponent<Collider>();
    area->shape = ColliderShape::Box;
    area->size = t.size;
    area->isTrigger = true;
    switch (t.kind) {
      case TriggerKind::Start: object.AddComponent<StartTrigger>(); break;
      case TriggerKind::Menu: object.AddComponent<MenuTrigger>(); break;
      case TriggerKind::Postgame: {
        auto* trigger = object.AddComponent<PostgameTrigger>();
        trigger->entrance = t.entrance;
        // Null when the pattern is not a BlockPattern_Postgame, so a trigger of this kind in
        // another pattern is built without one to point at.
        trigger->myPostgameBlockPattern = dynamic_cast<BlockPattern_Postgame*>(&pattern);
        break;
      }
      case TriggerKind::Tutorial: {
        auto* trigger = object.AddComponent<TutorialTrigger>();
        trigger->isButtonTrigger = t.isButtonTrigger;
        trigger->isLastTrigger = t.isLastTrigger;
        trigger->buttonType = quobble::buttonType(t.buttonType);
        trigger->showTime = t.showTime;
        break;
      }
      case TriggerKind::Smash: {
        auto* trigger = object.AddComponent<SmashTrigger>();
        trigger->onStay = t.onStay;
        trigger->tutorial = t.tutorial;
        trigger->landmark = t.landmark;
        break;
      }
    }
  }
}

void PatternBuilder::AddSprites(const PatternData& data, SceneObject& root) {
  // Numbered by index, like the blocks and triggers, so an object in the scene can be traced back
  // to its entry in the data.
  for (std::size_t i = 0; i < data.sprites.size(); ++i) {
    const SpriteData& s = data.sprites[i];
    AddSprite(Child(root, "sprite_" + std::to_string(i), s.position, kDecorationZ), s.sprite,
              s.size);
  }
}

}  // namespace quobble
