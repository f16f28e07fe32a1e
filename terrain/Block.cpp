#include "terrain/Block.h"

#include <cassert>
#include <cmath>

#include "core/GlobalSettings.h"
#include "core/ObjectPool.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "powerups/PowerupManager.h"
#include "terrain/BlockPattern.h"
#include "terrain/Triangulator.h"

namespace quobble {

void Block::FindComponents() {
  if (!pc2) pc2 = GetComponent<Collider>();
  if (!myRenderer) myRenderer = GetComponent<MeshRenderer>();
}

void Block::OnCreate() { FindComponents(); }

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
  const bool half = std::abs(y0 - y1) <= GlobalSettings::blockHeight;
  if (y0 > y1) return half ? SurfaceType::halfDown : SurfaceType::fullDown;
  return half ? SurfaceType::halfUp : SurfaceType::fullUp;
}

Vec3 Block::GetLeftMostPoint() const { return WorldOf(LeftPoint); }
Vec3 Block::GetRightMostPoint() const { return WorldOf(RightPoint); }
Vec3 Block::GetCenterPoint() const { return WorldOf((LeftPoint + RightPoint) * 0.5f); }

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

float Block::GetHorizontalPercentage(Vec3 p) const {
  const float left = GetLeftMostPoint().x;
  return (p.x - left) / (GetRightMostPoint().x - left);
}

Vec3 Block::GetSnapGroundPosition(Vec3 p) const {
  return Lerp(GetLeftMostPoint(), GetRightMostPoint(), GetHorizontalPercentage(p));
}

float Block::GetSnapYPosition(Vec3 p) const {
  return Lerp(GetLeftMostPoint().y, GetRightMostPoint().y, GetHorizontalPercentage(p));
}

Vec3 Block::GetGroundPosition(Vec3 p) const {
  const float d = p.x - GetLeftMostPoint().x;
  const Vec3 s = WorldOf(d <= 0.5f ? GroundPoints[0] : GroundPoints[2]);
  const Vec3 e = WorldOf(d <= 0.5f ? GroundPoints[1] : GroundPoints[3]);
  return Lerp(s, e, (p.x - s.x) / (e.x - s.x));
}

Vec3 Block::GetAbsoluteGroundPosition(Vec3 q) const {
  return Lerp(LeftPoint, RightPoint, (q.x - LeftPoint.x) / (RightPoint.x - LeftPoint.x));
}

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
  if (meshGenerated) return;  // a block keeps its first mesh, also through pooling
  points = outline;
  vertices.clear();
  uv.clear();
  for (Vec2 p : points) {
    vertices.emplace_back(p);
    uv.push_back(p);  // local units: the texture repeats once per world unit
  }
  GenerateMesh();
}

void Block::GenerateMesh() {
  meshGenerated = true;
  if (!myRenderer) return;
  Mesh& mesh = myRenderer->mesh;
  const std::vector<int> triangles = Triangulator(points).Triangulate();
  mesh.vertices = vertices;
  mesh.triangles.clear();
  // The triangulator gives clockwise triangles; the renderer's meshes are
  // counter-clockwise, so each triangle is written in reverse.
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    mesh.triangles.push_back(std::uint32_t(triangles[i + 2]));
    mesh.triangles.push_back(std::uint32_t(triangles[i + 1]));
    mesh.triangles.push_back(std::uint32_t(triangles[i]));
  }
  mesh.uvs = uv;
  AddFarSideArt(mesh);
  ++mesh.version;
}

// The art goes on past the body's far side (below a floor block, above a
// ceiling block) for kFarSideArt units, a rectangle as wide as the block in
// the same repeating texture: a tall view (a phone held upright), a ceiling
// raised before a smash or a tall block dropped never shows what lies behind
// the world. Only the picture: the collider keeps the authored outline.
void Block::AddFarSideArt(Mesh& mesh) const {
  if (points.size() < 3) return;
  float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY, farY = 0.0f;
  for (std::size_t i = 0; i < points.size(); ++i) {
    minX = std::min(minX, points[i].x);
    maxX = std::max(maxX, points[i].x);
    minY = std::min(minY, points[i].y);
    maxY = std::max(maxY, points[i].y);
    if (i >= 2) farY += points[i].y / float(points.size() - 2);
  }
  // Points 0 and 1 are the surface; the rest close the body away from the corridor.
  const bool below = farY < (points[0].y + points[1].y) * 0.5f;
  const float edge = below ? minY : maxY;
  const float end = below ? minY - kFarSideArt : maxY + kFarSideArt;
  const std::uint32_t base = std::uint32_t(mesh.vertices.size());
  for (const Vec2 p : {Vec2{minX, edge}, Vec2{maxX, edge}, Vec2{maxX, end}, Vec2{minX, end}}) {
    mesh.vertices.emplace_back(p);
    mesh.uvs.push_back(p);
  }
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.triangles.push_back(base + i);
}

void Block::initLineRenderer() {
  // The crush-zone marker of a marked block comes from the powerup manager;
  // it follows the block on its own. Without that manager there is none.
  if (!drawLine) return;
  if (PowerupManager* powerups = PowerupManager::Instance())
    powerups->SpawnKillMarker(&Object(), GetSurfaceType(), !isBotBlock);
}

void Block::InitGroundPoints() {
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
  if (p.size() < 4) return;
  setPoints({p[0], p[1], {p[2].x, -p[2].y}, {p[3].x, -p[3].y}});
  ReInit();
}

}  // namespace quobble
