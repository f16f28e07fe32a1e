#pragma once
// After-images of a skeleton: while enabled, every spawnInterval seconds a
// copy of the skeleton's current pose is kept where it stands in the world
// and fades out, tinted by `color`; at most maximumGhosts at once (the oldest
// gives way). Initialize() sizes the store, so capturing never allocates.

#include <vector>

#include "platform/Math.h"
#include "platform/anim/SkeletonData.h"
#include "platform/render/RendererComponent.h"

namespace quobble {

class SkeletonAnimation;

class SkeletonGhost : public RendererComponent {
 public:
  // One slot of a kept pose: what it shows and where, in world space.
  struct Part {
    const Attachment* attachment = nullptr;
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, x = 0.0f, y = 0.0f;  // bone to world
    Color color{};
  };
  struct Ghost {
    std::vector<Part> parts;  // back to front
    float alpha = 0.0f;       // 0: unused
  };

  SkeletonAnimation* skeleton = nullptr;  // whose pose is copied
  bool ghostingEnabled = false;
  float spawnInterval = 1.0f / 30.0f;  // s, scaled
  int maximumGhosts = 10;
  float fadeSpeed = 5.0f;  // per second: the share of its opacity a ghost loses, as a rate
  Color color{};

  // Empties the store and sizes it for maximumGhosts.
  void Initialize();
  const std::vector<Ghost>& Ghosts() const { return ghosts; }

  void OnEnable() override { Initialize(); }
  void LateUpdate() override;
  // Kept in world space: drawn without the object's own transform.
  void Emit(DrawContext& context) const override;

 private:
  void Capture();

  std::vector<Ghost> ghosts;
  std::size_t nextGhost = 0;
  float timer = 0.0f;
};

}  // namespace quobble
