#include "platform/anim/SkeletonCheck.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "platform/JsonNumber.h"

namespace quobble {
namespace {

using nlohmann::json;
using Limits = SkeletonCheck;

// Thrown inside this file only, to leave the check with a message.
struct Refused {
  std::string what;
};

std::string Text(double value) { return json(value).dump(); }

// Every number within ±kMaxNumber and every list within kMaxEntries, at any
// depth (the parser has bounded the depth).
void CheckValues(const json& value) {
  if (value.is_number()) {
    if (!JsonNumber::Within(value, -Limits::kMaxNumber, Limits::kMaxNumber))
      throw Refused{"the number " + value.dump() + " is beyond ±" + Text(Limits::kMaxNumber)};
    return;
  }
  if (!value.is_structured()) return;
  if (value.size() > Limits::kMaxEntries)
    throw Refused{"a list has more than " + std::to_string(Limits::kMaxEntries) + " entries"};
  for (const json& item : value) CheckValues(item);
}

void CheckRange(const json& object, const char* key, double min, double max,
                const std::string& where) {
  if (!JsonNumber::OptionalWithin(object, key, min, max))
    throw Refused{where + ": \"" + key + "\" is not a number in " + Text(min) + ".." + Text(max)};
}

void CheckScale(const json& bone, const char* key, const std::string& where) {
  CheckRange(bone, key, -Limits::kMaxScale, Limits::kMaxScale, where);
  const auto found = bone.find(key);
  if (found != bone.end() && std::fabs(found->get<double>()) < Limits::kMinScale)
    throw Refused{where + ": \"" + key + "\" is " + found->dump() + ", a bone scaled to nothing"};
}

// The names of a list's entries, each present once.
void CheckUniqueNames(const json& list, const char* what) {
  std::set<std::string> names;
  for (const json& entry : list) {
    const auto name = entry.is_object() ? entry.find("name") : entry.end();
    if (!entry.is_object() || name == entry.end() || !name->is_string()) continue;
    if (!names.insert(name->get<std::string>()).second)
      throw Refused{std::string("two ") + what + " are named \"" + name->get<std::string>() + "\""};
  }
}

void CheckBones(const json& root) {
  const auto bones = root.find("bones");
  if (bones == root.end() || !bones->is_array()) return;  // the reader refuses it
  if (bones->size() > Limits::kMaxBones)
    throw Refused{"more than " + std::to_string(Limits::kMaxBones) + " bones"};
  CheckUniqueNames(*bones, "bones");
  for (const json& bone : *bones) {
    if (!bone.is_object()) continue;
    const std::string where = "bone " + bone.value("name", json()).dump();
    CheckRange(bone, "x", -Limits::kMaxOffset, Limits::kMaxOffset, where);
    CheckRange(bone, "y", -Limits::kMaxOffset, Limits::kMaxOffset, where);
    CheckScale(bone, "scaleX", where);
    CheckScale(bone, "scaleY", where);
  }
}

void CheckSlots(const json& root) {
  const auto slots = root.find("slots");
  if (slots == root.end() || !slots->is_array()) return;
  if (slots->size() > Limits::kMaxSlots)
    throw Refused{"more than " + std::to_string(Limits::kMaxSlots) + " slots"};
  CheckUniqueNames(*slots, "slots");
}

// A list of keys: times from 0 up, in order; returns the last one.
double CheckKeys(const json& keys, const std::string& where, bool translate) {
  if (!keys.is_array()) throw Refused{where + " is not a list of keys"};
  double last = 0.0;
  for (const json& key : keys) {
    if (!key.is_object()) throw Refused{where + ": a key is not an object"};
    CheckRange(key, "time", 0.0, Limits::kMaxDuration, where);
    const double time = key.contains("time") ? key["time"].get<double>() : 0.0;
    if (time < last)
      throw Refused{where + ": a key at " + Text(time) + " s follows one at " + Text(last) + " s"};
    last = time;
    if (translate) {
      CheckRange(key, "x", -Limits::kMaxOffset, Limits::kMaxOffset, where);
      CheckRange(key, "y", -Limits::kMaxOffset, Limits::kMaxOffset, where);
    }
  }
  return last;
}

// Each timeline of an object of timelines by bone or slot name.
double CheckTimelines(const json& owners, const std::string& where) {
  double last = 0.0;
  if (!owners.is_object()) return last;
  for (const auto& [owner, timelines] : owners.items()) {
    if (!timelines.is_object()) continue;
    for (const auto& [kind, keys] : timelines.items())
      last = std::max(last, CheckKeys(keys, where + " " + owner + " " + kind, kind == "translate"));
  }
  return last;
}

void CheckAnimation(const std::string& name, const json& animation) {
  if (!animation.is_object()) return;
  const std::string where = "animation " + name;
  double last = 0.0;
  if (animation.contains("bones")) last = CheckTimelines(animation["bones"], where + ": bone");
  if (animation.contains("slots"))
    last = std::max(last, CheckTimelines(animation["slots"], where + ": slot"));
  for (const char* list : {"drawOrder", "events"})
    if (animation.contains(list))
      last = std::max(last, CheckKeys(animation[list], where + ": " + list, false));
  CheckRange(animation, "duration", 0.0, Limits::kMaxDuration, where);
  const double duration =
      animation.contains("duration") ? animation["duration"].get<double>() : last;
  const auto loop = animation.find("loop");
  if (loop != animation.end() && loop->is_boolean() && loop->get<bool>() && !(duration > 0.0))
    throw Refused{where + " loops but lasts 0 s"};
}

void CheckAnimations(const json& root) {
  const auto animations = root.find("animations");
  if (animations == root.end() || !animations->is_object()) return;
  for (const auto& [name, animation] : animations->items()) CheckAnimation(name, animation);
}

}  // namespace

bool SkeletonCheck::Check(const json& root, std::string& error) {
  try {
    if (!root.is_object()) throw Refused{"the file is not a JSON object"};
    CheckValues(root);
    CheckBones(root);
    CheckSlots(root);
    CheckAnimations(root);
    return true;
  } catch (const Refused& refused) {
    error = refused.what;
  }
  return false;
}

}  // namespace quobble
