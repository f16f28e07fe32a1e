#pragma once
// Builds a pattern's object tree from its file's data:
//
//   <root>            BlockPattern (or the variant its name asks for)
//     botBlocks       floor blocks "bot_<i>" at (i, 0): Collider, MeshRenderer "floor", Block
//     topBlocks       ceiling blocks "top_<i>" at (i, 0), material "ceiling"
//     <anchors>       empty objects at their positions ("flag" and "sign" carry sprites)
//     <triggers>      box trigger areas with their trigger component
//     <sprites>       decorations with a SpriteRenderer
//
// Variants by name: "BlockPattern_SpecialStartGame" → BlockPattern_Start,
// "BlockPattern_SpecialTutorial" → BlockPattern_StartTutorial,
// "BlockPattern_SpecialPostGame" → BlockPattern_Postgame, names containing
// "BlockPattern_Landmark" → BlockPattern_Landmark.

#include "terrain/PatternData.h"

namespace quobble {

class BlockMeshCache;
class SceneObject;
class BlockPattern;
class Transform;

class PatternBuilder {
 public:
  // With `meshes` the blocks share the meshes of their outlines; without,
  // each block builds its own when it is first enabled.
  static void Build(const PatternData& data, SceneObject& root, BlockMeshCache* meshes = nullptr);

 private:
  static BlockPattern* AddPattern(const PatternData& data, SceneObject& root);
  static Transform* AddRow(const PatternData& data, SceneObject& root, bool floor,
                           BlockMeshCache* meshes);
  static void AddAnchors(const PatternData& data, SceneObject& root, BlockPattern& pattern);
  static void AddTriggers(const PatternData& data, SceneObject& root, BlockPattern& pattern);
  static void AddSprites(const PatternData& data, SceneObject& root);
};

}  // namespace quobble
