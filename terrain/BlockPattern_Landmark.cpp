/*
 * Keeps a landmark picture attached to the ceiling row, so that it moves with the ceiling's shake
 * and smash, and tints it with the camera's background colour.
 */
#include "terrain/BlockPattern_Landmark.h"

#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "skins/SpriteManager.h"

namespace quobble {

void BlockPattern_Landmark::OnCreate() {
  BlockPattern::OnCreate();
  // With the picture at height 7 and the row at 5 the offset is 2; a row lowered to 4 then puts
  // the picture at 6.
  if (landmarkRenderer && topBlocks)
    landmarkOffset = landmarkRenderer->GetTransform().LocalPosition() - topBlocks->LocalPosition();
}

void BlockPattern_Landmark::OnEnable() {
  BlockPattern::OnEnable();
  SpriteManager* sprites = SpriteManager::Instance();
  if (!landmarkRenderer || !sprites) return;
  const std::string& picture = sprites->GetNextLandmark();
  if (!picture.empty()) landmarkRenderer->sprite = picture;  // keeps the renderer's storage
}

void BlockPattern_Landmark::Update() {
  // The base update moves the row first; otherwise the picture would trail it by a frame.
  BlockPattern::Update();
  if (!landmarkRenderer || !topBlocks) return;
  landmarkRenderer->GetTransform().SetLocalPosition(topBlocks->LocalPosition() + landmarkOffset);
  if (const Camera* camera = Camera::Main(GetScene()))
    landmarkRenderer->color = camera->backgroundColor;
}

}  // namespace quobble
