#pragma once
// One column of terrain, 1.0 wide: a floor block (below the runner) or a
// ceiling block (above it). Its outline is its collider's point list: point 0
// and 1 are the left and right ends of the walking surface (for a ceiling
// block, of its underside); the other points close the body away from the
// corridor. From it the block builds its mesh, its surface ends, a four-point
// ground line smoothed at steps, and its surface classification.
//
// Local means relative to the block's position (the centre of its column);
// blocks are never rotated or scaled.

#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "terrain/SurfaceType.h"

namespace quobble {

class BlockPattern;
class Collider;
class MeshRenderer;
class SceneObject;

class Block : public Component {
 public:
  bool drawLine = false;   // marked crush block: asks for a crush-zone marker when enabled
  bool isBotBlock = true;  // floor block; false for a ceiling block
  // Ground line, local, left to right: [0] left end, [1] absoluteLeft,
  // [2] absoluteRight, [3] right end; [0] and [3] move at steps.
  std::array<Vec3, 4> GroundPoints{};
  // Objects that belong to the block; returned to the pool when it is disabled.
  std::vector<SceneObject*> attachmentList;

  BlockPattern* MyBlockPattern() const { return myBlockPattern; }
  void SetMyBlockPattern(BlockPattern* pattern) { myBlockPattern = pattern; }
  float PairDifference() const { return pairDifference; }
  void SetPairDifference(float value) { pairDifference = value; }
  Vec3 AbsoluteLeft() const { return absoluteLeft; }
  Vec3 AbsoluteRight() const { return absoluteRight; }
  Vec3 LeftPointLocal() const { return LeftPoint; }
  Vec3 RightPointLocal() const { return RightPoint; }
  // The collider holding the outline; found on demand, also before creation.
  const Collider* Outline() const;

  SurfaceType GetSurfaceType() const;
  Vec3 GetLeftMostPoint() const;
  Vec3 GetRightMostPoint() const;
  Vec3 GetCenterPoint() const;
  // Height of the next block's left end over this block's right end; 0 without one.
  float GetHeightThisBlockNextBlock() const;
  Block* PrevBlock() const;
  Block* NextBlock() const;

  // Queries on a world position; only x is used.
  float GetHorizontalPercentage(Vec3 p) const;  // unclamped: <0 or >1 is outside
  Vec3 GetSnapGroundPosition(Vec3 p) const;
  float GetSnapYPosition(Vec3 p) const;
  Vec3 GetGroundPosition(Vec3 p) const;
  Vec3 GetAbsoluteGroundPosition(Vec3 localPoint) const;  // local in, local out

  void ReInit();
  void Init();
  // Gives the renderer a mesh of its own outline; blocks built from a
  // pattern get a shared one from the pattern's builder instead.
  void GenerateMesh();
  void initLineRenderer();
  void InitGroundPoints();
  void ConnectGroundPoints();
  void setPoints(std::vector<Vec2> pList);
  void flipPoints();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FindComponents();
  Vec3 WorldOf(Vec3 local) const { return GetTransform().Position() + local; }

  Collider* pc2 = nullptr;
  MeshRenderer* myRenderer = nullptr;
  Vec3 LeftPoint;
  Vec3 RightPoint;
  Vec3 absoluteLeft;
  Vec3 absoluteRight;
  BlockPattern* myBlockPattern = nullptr;  // floor blocks only
  float pairDifference = 0.0f;             // floor-to-ceiling clearance of the column
};

}  // namespace quobble
