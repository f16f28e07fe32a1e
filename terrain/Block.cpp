/*
 * Derives a block's walking surface from its collider outline and answers height and position
 * queries on it. ReInit runs on each enable and after an outline change: it reads the surface
 * ends, asks for the marker, resets the ground line and then joins it to the neighbours. Joining
 * also writes the touching end of the neighbours' ground lines, so both sides of a seam stay
 * equal. Points are stored locally and turned into world positions on request, so a moved block
 * needs no update.
 */
#include "terrain/Block.h"

#include <cassert>
#include <cmath>

#include "core/GlobalSettings.h"
#include "core/ObjectPool.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "powerups/PowerupManager.h"
#include "terrain/BlockMeshCache.h"
#include "terrain/BlockPattern.h"

namespace quobble {

void Block::FindComponents() {
  if (!pc2) pc2 = GetComponent<Collider>();
  if (!myRenderer) myRenderer = GetComponent<MeshRenderer>();
}

void Block::OnCreate() { FindComponents(); }

// Being const, this cannot store the collider it finds, so it searches on each call until
// FindComponents has run.
const Collider* Block::Outline() const { return pc2 ? pc2 : GetComponent<Collider>(); }

void Block::OnEnable() { ReInit(); }

void Block::OnDisable() {
  if (ObjectPool* pool = ObjectPool::Instance())
    for (SceneObject* attachment : attachmentList) pool->AddObjectToPool(attachment);
  attachmentList.clear();
}

SurfaceType Block::GetSurfaceType() const {
  const std::vector<Vec2>& p = Outline()->points;
  const float y0 = p[0].y;
  const float y1 = p[1].y;
  if (y0 == y1) return SurfaceType::flat;
  // The limit is inclusive: a rise of exactly blockHeight is halfUp, anything above it fullUp.
  // Flat needs exactly equal heights.
  const bool half = std::abs(y0 - y1) <= GlobalSettings::blockHeight;
  if (y0 > y1) return half ? SurfaceType::halfDown : SurfaceType::fullDown;
  return half ? SurfaceType::halfUp : SurfaceType::fullUp;
}

Vec3 Block::GetLeftMostPoint() const { return WorldOf(LeftPoint); }
Vec3 Block::GetRightMostPoint() const { return WorldOf(RightPoint); }
Vec3 Block::GetCenterPoint() const { return WorldOf((LeftPoint + RightPoint) * 0.5f); }

// Positive for a step up: a right end at 1.0 and a next left end at 1.5 give 0.5.
float Block::GetHeightThisBlockNextBlock() const {
  const Block* next = NextBlock();
  return next ? next->GetLeftMostPoint().y - GetRightMostPoint().y : 0.0f;
}

Block* Block::PrevBlock() const {
  return myBlockPattern ? myBlockPattern->PrevBlock(this) : nullptr;
}
Block* Block::NextBlock() const {
  return myBlockPattern ? myBlockPattern->NextBlock(this) : nullptr;
}

// With the ends at x 2 and 3, a point at x 2.25 gives 0.25. The ends must differ in x, or this
// divides by zero.
float Block::GetHorizontalPercentage(Vec3 p) const {
  const float left = GetLeftMostPoint().x;
  return (p.x - left) / (GetRightMostPoint().x - left);
}

// Follows the straight line between the surface ends and ignores the smoothing at steps;
// GetGroundPosition includes it.
Vec3 Block::GetSnapGroundPosition(Vec3 p) const {
  return Lerp(GetLeftMostPoint(), GetRightMostPoint(), GetHorizontalPercentage(p));
}

float Block::GetSnapYPosition(Vec3 p) const {
  return Lerp(GetLeftMostPoint().y, GetRightMostPoint().y, GetHorizontalPercentage(p));
}

// InitGroundPoints puts the two middle points in the same place, so the ground line has just two
// halves, split 0.5 from the left end. With the left end at x 4, a point at x 4.25 lies halfway
// along the first half.
Vec3 Block::GetGroundPosition(Vec3 p) const {
  const float d = p.x - GetLeftMostPoint().x;
  const Vec3 s = WorldOf(d <= 0.5f ? GroundPoints[0] : GroundPoints[2]);
  const Vec3 e = WorldOf(d <= 0.5f ? GroundPoints[1] : GroundPoints[3]);
  return Lerp(s, e, (p.x - s.x) / (e.x - s.x));
}

Vec3 Block::GetAbsoluteGroundPosition(Vec3 q) const {
  return Lerp(LeftPoint, RightPoint, (q.x - LeftPoint.x) / (RightPoint.x - LeftPoint.x));
}

// The order matters: the ground line is built from the ends Init reads, and joining averages the
// middle points InitGroundPoints sets.
void Block::ReInit() {
  Init();
  initLineRenderer();
  InitGroundPoints();
  ConnectGroundPoints();
}

void Block::Init() {
  FindComponents();
  assert(pc2 && pc2->points.size() >= 2 && "a block needs an outline with its two surface ends");
  const std::vector<Vec2>& outline = pc2->points;
  LeftPoint = Vec3(outline[0]);
  RightPoint = Vec3(outline[1]);
  // A block keeps its first mesh, also through pooling and a changed outline.
  if (myRenderer && !myRenderer->mesh) GenerateMesh();
}

void Block::GenerateMesh() {
  FindComponents();
  if (myRenderer && pc2)
    myRenderer->mesh = std::make_shared<const Mesh>(BlockMeshCache::Build(pc2->points));
}

void Block::initLineRenderer() {
  // The crush-zone marker of a marked block comes from the powerup manager;
  // it follows the block on its own. Without that manager there is none.
  if (!drawLine) return;
  if (PowerupManager* powerups = PowerupManager::Instance())
    powerups->SpawnKillMarker(&Object(), GetSurfaceType(), !isBotBlock);
}

void Block::InitGroundPoints() {
  // The zero vector asks for the surface at local x 0, the column's centre. Ends at (-0.5, 0) and
  // (0.5, 1) give a middle point at height 0.5.
  absoluteLeft = absoluteRight = GetAbsoluteGroundPosition(Vec3{});
  GroundPoints = {LeftPoint, absoluteLeft, absoluteRight, RightPoint};
}

void Block::ConnectGroundPoints() {
  if (!myBlockPattern) return;
  if (Block* prev = PrevBlock()) {
    if (prev->GetRightMostPoint().y == GetLeftMostPoint().y) {
      GroundPoints[0] = LeftPoint;
      prev->GroundPoints[3] = prev->RightPoint;
    } else {
      // At a step both blocks end halfway between their middle points, which turns the jump into a
      // slope. Middles at (0, 0) and (1, 1) meet at (0.5, 0.5). The point is in world space, so
      // each block subtracts its own position before storing it.
      const Vec3 m = (prev->WorldOf(prev->GroundPoints[2]) + WorldOf(GroundPoints[1])) * 0.5f;
      GroundPoints[0] = m - GetTransform().Position();
      prev->GroundPoints[3] = m - prev->GetTransform().Position();
    }
  }
  if (Block* next = NextBlock()) {
    if (GetRightMostPoint().y == next->GetLeftMostPoint().y) {
      GroundPoints[3] = RightPoint;
      next->GroundPoints[0] = next->LeftPoint;
    } else {
      const Vec3 m = (WorldOf(GroundPoints[2]) + next->WorldOf(next->GroundPoints[1])) * 0.5f;
      GroundPoints[3] = m - GetTransform().Position();
      next->GroundPoints[0] = m - next->GetTransform().Position();
    }
  }
}

void Block::setPoints(std::vector<Vec2> pList) {
  FindComponents();
  pc2->SetPoints(std::move(pList));
  ReInit();
}

void Block::flipPoints() {
  FindComponents();
  const std::vector<Vec2>& p = pc2->points;
  // Only the body is mirrored about local y 0; the surface points 0 and 1 stay. Points after the
  // fourth are dropped.
  if (p.size() < 4) return;
  setPoints({p[0], p[1], {p[2].x, -p[2].y}, {p[3].x, -p[3].y}});
  ReInit();
}

}  // namespace quobble
