#pragma once
// A particle effect that sticks to a ceiling block while a crush powerup is
// active: the sticky-gears grit and the jammed-up sparks. The powerup manager
// spawns it on a block and starts and stops its particles; it follows the
// middle of its block's underside and goes back to the pool once the block is
// no longer active.

#include "platform/Component.h"
#include "platform/Math.h"

namespace quobble {

class ParticleSystem;
class SceneObject;

class VFX_BlockAttachmentLogic : public Component {
 public:
  enum class attachType { jammedup = 0, stickygears = 1, none = 2 };

  SceneObject* attachedObject = nullptr;  // the block followed
  attachType attachmentType = attachType::none;
  ParticleSystem* ps = nullptr;  // authored; its playOnEnable stays off
  Vec3 offset;                   // from the block's surface middle, world units

  void SetVFX(SceneObject* attachment, Vec3 attachmentOffset);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
};

}  // namespace quobble
