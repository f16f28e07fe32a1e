#pragma once
// Makes its object trail behind another: every frame it closes the share
// frame time x followSpeed (at most all) of the gap to the followed object's
// position one unit deeper, so it is drawn behind what it follows and lags
// further the faster that moves. A particle trail that carries one follows its
// body part this way instead of riding on it.
//
// While the followed object is away (its runner parked in the pool after a
// crush) the follower's children are hidden and it waits; when the object is
// back, the follower starts again at its side rather than flying across.

#include "core/SingleInstance.h"

namespace quobble {

class TrailFollower : public Component {
 public:
  SceneObject* followObject = nullptr;
  float followSpeed = 8.0f;  // 1 / s: the share of the gap closed per second

  void OnEnable() override;
  void Update() override;

 private:
  Vec3 Target() const;
  void ShowChildren(bool shown);

  bool away = true;  // the followed object was missing or inactive last frame
};

}  // namespace quobble
