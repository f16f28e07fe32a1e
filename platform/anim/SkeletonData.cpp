/*
 * Finds parts of a skeleton by name with linear searches, giving -1 or null when nothing matches.
 * Returned pointers lead into the data's own containers, so those must not change while a pointer
 * is held.
 */
#include "platform/anim/SkeletonData.h"

namespace quobble {
namespace {

template <typename T>
int IndexByName(const std::vector<T>& list, const std::string& name) {
  // With duplicate names the first one wins.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].name == name) return int(i);
  return -1;
}

}  // namespace

const Attachment* Skin::Find(int slot, const std::string& attachmentName) const {
  // The upper check also covers a skin that lists fewer slots than the skeleton has.
  if (slot < 0 || std::size_t(slot) >= attachments.size()) return nullptr;
  const auto& bySlot = attachments[std::size_t(slot)];
  const auto it = bySlot.find(attachmentName);
  return it == bySlot.end() ? nullptr : &it->second;
}

// Counts per slot, so one name used in two slots counts twice.
std::size_t Skin::Count() const {
  std::size_t n = 0;
  for (const auto& bySlot : attachments) n += bySlot.size();
  return n;
}

int SkeletonData::FindBone(const std::string& boneName) const {
  return IndexByName(bones, boneName);
}
int SkeletonData::FindSlot(const std::string& slotName) const {
  return IndexByName(slots, slotName);
}

// Events are plain strings without a name member, so IndexByName does not fit them.
int SkeletonData::FindEvent(const std::string& eventName) const {
  for (std::size_t i = 0; i < events.size(); ++i)
    if (events[i] == eventName) return int(i);
  return -1;
}

const Skin* SkeletonData::FindSkin(const std::string& skinName) const {
  const int i = IndexByName(skins, skinName);
  return i < 0 ? nullptr : &skins[std::size_t(i)];
}

const Animation* SkeletonData::FindAnimation(const std::string& animationName) const {
  const int i = IndexByName(animations, animationName);
  return i < 0 ? nullptr : &animations[std::size_t(i)];
}

}  // namespace quobble
