#pragma once
// The start pattern of the very first run: side prompts, speed changes and a
// tutorial smash before its start line, 50 columns in. A hint label anchored
// at hidePosition is shown until the first smash.

#include "terrain/BlockPattern_Start.h"

namespace quobble {

class SceneObject;

class BlockPattern_StartTutorial : public BlockPattern_Start {
 public:
  Transform* hidePosition = nullptr;
  const ObjectTemplate* HideObject = nullptr;  // the hint label
  Vec3 hideOffset{0.0f, 0.0f, -1.0f};

  // The first smash removes the hint.
  void OnSmash();

  void OnEnable() override;
  void OnDisable() override;

 private:
  SceneObject* instance = nullptr;  // the hint label currently shown
};

}  // namespace quobble
