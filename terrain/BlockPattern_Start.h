#pragma once
// The pattern that begins a run. Its start line (a StartTrigger) lies
// StartBlock columns after its first column; three anchors carry the
// count-down labels ("3", "2", "1" in running order) and one the start flag.

#include <string>

#include "terrain/BlockPattern.h"

namespace quobble {

class ObjectTemplate;

class BlockPattern_Start : public BlockPattern {
 public:
  static constexpr int kStartBlockAfterTutorial = 10;  // columns
  static constexpr int kStartBlockTutorial = 50;       // columns

  Transform* position1 = nullptr;
  Transform* position2 = nullptr;
  Transform* position3 = nullptr;
  Transform* flag = nullptr;
  Vec3 textOffset{0.0f, 0.0f, -1.0f};   // of each label from its anchor
  Vec3 imageOffset{0.0f, 0.0f, -1.0f};  // of the flag image from its anchor
  // Templates of the world-space labels, found by these names when the
  // pattern is first enabled (the UI adds them after the patterns load).
  static constexpr const char* kCountdownTemplate = "WorldText";
  static constexpr const char* kHintTemplate = "WorldHint";
  const ObjectTemplate* textObject = nullptr;   // world-space label
  const ObjectTemplate* imageObject = nullptr;  // world-space image
  std::string flagSprite = "flag_start";

  // Columns from the first column to the start line: 10 once the tutorial has
  // been played, 50 in the tutorial pattern.
  static int StartBlock(bool playedTutorial) {
    return playedTutorial ? kStartBlockAfterTutorial : kStartBlockTutorial;
  }

  // Lays the count-down labels and the flag image on the world-space canvas.
  void OnEnable() override;

 protected:
  // A pooled label or image of `recipe` on the world-space canvas, following
  // `anchor` at `offset`; none when the pool, the canvas or the anchor is missing.
  SceneObject* SpawnLabel(const ObjectTemplate* recipe, Transform* anchor, Vec3 offset);
};

}  // namespace quobble
