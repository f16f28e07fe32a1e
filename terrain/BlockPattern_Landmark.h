#pragma once
// A pattern carrying a distance sign beside its ceiling row. The sign moves
// with the ceiling and takes the camera's background colour, so it reads as
// a cut-out of the backdrop and follows its fades. Each time the pattern is
// laid, the sign shows the sprite manager's next landmark picture.

#include "terrain/BlockPattern.h"

namespace quobble {

class SpriteRenderer;

class BlockPattern_Landmark : public BlockPattern {
 public:
  SpriteRenderer* landmarkRenderer = nullptr;

  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  Vec3 landmarkOffset;  // sign's local position relative to the ceiling row at rest
};

}  // namespace quobble
