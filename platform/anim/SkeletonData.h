#pragma once
// The setup data of a skeleton, shared by every skeleton drawn from it: the
// bone tree, the slots in their setup draw order, the named skins with their
// attachments, the user events and the animations. Loaded by SkeletonJson.
//
// Units: world units (one terrain block is 1), angles in degrees counter-
// clockwise, y up. A bone's setup transform is relative to its parent.

#include <map>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/anim/Animation.h"

namespace quobble {

struct BoneData {
  std::string name;
  int parent = -1;  // index of the parent bone; -1 for the root (always bone 0)
  float x = 0.0f, y = 0.0f;
  float rotation = 0.0f;  // degrees
  float scaleX = 1.0f, scaleY = 1.0f;
  float length = 0.0f;  // for tools and the placeholder; does not affect the pose
};

struct SlotData {
  std::string name;
  int bone = 0;
  Color color{};
  std::string attachment;  // setup attachment name; empty for none
};

// A picture on a bone: a region (a quad showing one sprite of the atlas) or a
// mesh (triangles over the sprite, texture coordinates 0..1 across it).
struct Attachment {
  enum class Type { Region, Mesh };
  Type type = Type::Region;
  std::string name;    // the name slots and attachment keys use
  std::string sprite;  // atlas sprite
  Color color{};
  // Region: corners in bone space, counter-clockwise from bottom left.
  Vec2 corners[4];
  // Mesh: vertices in bone space, texture coordinates (u right, v down) and
  // triangles as vertex indices.
  std::vector<Vec2> vertices;
  std::vector<Vec2> uvs;
  std::vector<unsigned short> triangles;
};

// A skin maps (slot, attachment name) to an attachment.
struct Skin {
  std::string name;
  // By slot index; each slot's attachments by name.
  std::vector<std::map<std::string, Attachment, std::less<>>> attachments;

  const Attachment* Find(int slot, const std::string& attachmentName) const;
  std::size_t Count() const;
};

class SkeletonData {
 public:
  std::string name;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<Skin> skins;
  std::vector<std::string> events;
  std::vector<Animation> animations;
  // True when this is the stand-in for a file that could not be read.
  bool placeholder = false;

  int FindBone(const std::string& boneName) const;
  int FindSlot(const std::string& slotName) const;
  int FindEvent(const std::string& eventName) const;
  const Skin* FindSkin(const std::string& skinName) const;
  const Animation* FindAnimation(const std::string& animationName) const;
};

}  // namespace quobble
