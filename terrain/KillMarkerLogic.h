#pragma once
// A crush-zone marker: a sprite that sits on the middle of a kill block's surface while a
// crush-zone powerup is active, and goes back to the pool as soon as its
// block is no longer active.

#include <string>

#include "platform/Component.h"

namespace quobble {

class SceneObject;
class SpriteRenderer;

class KillMarkerLogic : public Component {
 public:
  SceneObject* attachedObject = nullptr;     // the block the marker belongs to
  SpriteRenderer* spriteRenderer = nullptr;  // draws the marker

  // flipY for ceiling blocks: the marker hangs from the underside.
  void SetKillMarker(SceneObject* attachment, const std::string& spr, bool flipY);
  void LateUpdate() override;
};

}  // namespace quobble
