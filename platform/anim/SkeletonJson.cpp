#include "platform/anim/SkeletonJson.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/JsonText.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/anim/SkeletonCheck.h"
#include "platform/render/VectorArt.h"

namespace quobble {
namespace {

using nlohmann::json;

struct Problem : std::runtime_error {
  using std::runtime_error::runtime_error;
};

int Require(int index, const std::string& kind, const std::string& name) {
  if (index < 0) throw Problem("unknown " + kind + " \"" + name + "\"");
  return index;
}

Color ParseColor(const json& value) {
  const std::optional<Color> c = VectorArt::ParseColor(value.get<std::string>(), Palette{});
  if (!c) throw Problem("bad colour " + value.dump());
  return *c;
}

Curve ParseCurve(const json& key) {
  Curve curve;
  const auto it = key.find("curve");
  if (it == key.end() || (it->is_string() && *it == "linear")) return curve;
  if (it->is_string() && *it == "stepped") {
    curve.kind = Curve::Kind::Stepped;
    return curve;
  }
  if (!it->is_array() || it->size() != 4) throw Problem("bad curve " + it->dump());
  curve.kind = Curve::Kind::Bezier;
  curve.cx1 = std::clamp((*it)[0].get<float>(), 0.0f, 1.0f);
  curve.cy1 = (*it)[1].get<float>();
  curve.cx2 = std::clamp((*it)[2].get<float>(), 0.0f, 1.0f);
  curve.cy2 = (*it)[3].get<float>();
  return curve;
}

void SortKeys(std::vector<Keyframe>& keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void ReadBones(const json& root, SkeletonData& data) {
  for (const json& b : root.at("bones")) {
    BoneData bone;
    bone.name = b.at("name").get<std::string>();
    if (b.contains("parent")) {
      bone.parent = Require(data.FindBone(b["parent"].get<std::string>()), "parent bone",
                            b["parent"].get<std::string>());
    } else if (!data.bones.empty()) {
      throw Problem("bone \"" + bone.name + "\" has no parent; only the first bone may be a root");
    }
    bone.x = b.value("x", 0.0f);
    bone.y = b.value("y", 0.0f);
    bone.rotation = b.value("rotation", 0.0f);
    bone.scaleX = b.value("scaleX", 1.0f);
    bone.scaleY = b.value("scaleY", 1.0f);
    bone.length = b.value("length", 0.0f);
    data.bones.push_back(std::move(bone));
  }
  if (data.bones.empty()) throw Problem("no bones");
}

void ReadSlots(const json& root, SkeletonData& data) {
  if (!root.contains("slots")) return;
  for (const json& s : root["slots"]) {
    SlotData slot;
    slot.name = s.at("name").get<std::string>();
    const std::string bone = s.at("bone").get<std::string>();
    slot.bone = Require(data.FindBone(bone), "bone", bone);
    if (s.contains("color")) slot.color = ParseColor(s["color"]);
    if (s.contains("attachment") && s["attachment"].is_string())
      slot.attachment = s["attachment"].get<std::string>();
    data.slots.push_back(std::move(slot));
  }
}

Attachment ReadAttachment(const std::string& name, const json& a) {
  Attachment out;
  out.name = name;
  out.sprite = a.at("sprite").get<std::string>();
  if (a.contains("color")) out.color = ParseColor(a["color"]);
  if (a.value("type", std::string("region")) == "mesh") {
    out.type = Attachment::Type::Mesh;
    const auto v = a.at("vertices").get<std::vector<float>>();
    const auto uv = a.at("uvs").get<std::vector<float>>();
    if (v.size() % 2 != 0 || v.size() != uv.size())
      throw Problem("mesh \"" + name + "\" has unmatched vertices and uvs");
    for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
      out.vertices.push_back({v[i], v[i + 1]});
      out.uvs.push_back({uv[i], uv[i + 1]});
    }
    for (int index : a.at("triangles").get<std::vector<int>>()) {
      if (index < 0 || std::size_t(index) >= out.vertices.size())
        throw Problem("mesh \"" + name + "\" indexes a vertex it does not have");
      out.triangles.push_back(static_cast<unsigned short>(index));
    }
    if (out.triangles.size() % 3 != 0)
      throw Problem("mesh \"" + name + "\" has a partial triangle");
    return out;
  }
  const Vec2 centre{a.value("x", 0.0f), a.value("y", 0.0f)};
  const float w = a.at("width").get<float>() * 0.5f * a.value("scaleX", 1.0f);
  const float h = a.at("height").get<float>() * 0.5f * a.value("scaleY", 1.0f);
  const float r = a.value("rotation", 0.0f);
  const Vec2 corners[4] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
  for (int i = 0; i < 4; ++i) out.corners[i] = centre + Rotate(corners[i], r);
  return out;
}

void ReadSkins(const json& root, SkeletonData& data) {
  if (!root.contains("skins")) return;
  for (const auto& [skinName, slots] : root["skins"].items()) {
    Skin skin;
    skin.name = skinName;
    skin.attachments.resize(data.slots.size());
    for (const auto& [slotName, entries] : slots.items()) {
      const int slot = Require(data.FindSlot(slotName), "slot", slotName);
      for (const auto& [name, a] : entries.items())
        skin.attachments[std::size_t(slot)].emplace(name, ReadAttachment(name, a));
    }
    data.skins.push_back(std::move(skin));
  }
}

// `unkeyed` stands for a value a key leaves out.
std::vector<Keyframe> ReadKeys(const json& keys, const char* first, const char* second,
                               float unkeyed) {
  std::vector<Keyframe> out;
  for (const json& k : keys) {
    Keyframe key;
    key.time = k.value("time", 0.0f);
    key.value[0] = k.value(first, unkeyed);
    if (second) key.value[1] = k.value(second, unkeyed);
    key.curve = ParseCurve(k);
    out.push_back(key);
  }
  SortKeys(out);
  return out;
}

void ReadBoneTimelines(const json& bones, const SkeletonData& data, Animation& animation) {
  using Property = BoneTimeline::Property;
  for (const auto& [boneName, timelines] : bones.items()) {
    const int bone = Require(data.FindBone(boneName), "bone", boneName);
    for (const auto& [kind, keys] : timelines.items()) {
      BoneTimeline t;
      t.bone = bone;
      if (kind == "rotate") {
        t.property = Property::Rotate;
        t.keys = ReadKeys(keys, "angle", nullptr, 0.0f);
      } else if (kind == "translate" || kind == "scale") {
        t.property = kind == "translate" ? Property::Translate : Property::Scale;
        t.keys = ReadKeys(keys, "x", "y", kind == "scale" ? 1.0f : 0.0f);
      } else {
        throw Problem("unknown bone timeline \"" + kind + "\"");
      }
      animation.bones.push_back(std::move(t));
    }
  }
}

void ReadSlotTimelines(const json& slots, const SkeletonData& data, Animation& animation) {
  for (const auto& [slotName, timelines] : slots.items()) {
    const int slot = Require(data.FindSlot(slotName), "slot", slotName);
    if (timelines.contains("color")) {
      ColorTimeline t;
      t.slot = slot;
      for (const json& k : timelines["color"]) {
        Keyframe key;
        key.time = k.value("time", 0.0f);
        const Color c = ParseColor(k.at("color"));
        key.value[0] = c.r;
        key.value[1] = c.g;
        key.value[2] = c.b;
        key.value[3] = c.a;
        key.curve = ParseCurve(k);
        t.keys.push_back(key);
      }
      SortKeys(t.keys);
      animation.colors.push_back(std::move(t));
    }
    if (timelines.contains("attachment")) {
      AttachmentTimeline t;
      t.slot = slot;
      for (const json& k : timelines["attachment"]) {
        t.times.push_back(k.value("time", 0.0f));
        const json& name = k.at("name");
        t.names.push_back(name.is_null() ? std::string() : name.get<std::string>());
      }
      animation.attachments.push_back(std::move(t));
    }
  }
}

void ReadDrawOrder(const json& keys, const SkeletonData& data, Animation& animation) {
  for (const json& k : keys) {
    std::vector<int> order;
    for (const json& name : k.at("order"))
      order.push_back(
          Require(data.FindSlot(name.get<std::string>()), "slot", name.get<std::string>()));
    if (!order.empty() && order.size() != data.slots.size())
      throw Problem("a draw order key must list every slot");
    animation.drawOrder.times.push_back(k.value("time", 0.0f));
    animation.drawOrder.orders.push_back(std::move(order));
  }
}

float LastKeyTime(const Animation& a) {
  float t = 0.0f;
  for (const auto& b : a.bones)
    if (!b.keys.empty()) t = std::max(t, b.keys.back().time);
  for (const auto& c : a.colors)
    if (!c.keys.empty()) t = std::max(t, c.keys.back().time);
  for (const auto& at : a.attachments)
    for (float time : at.times) t = std::max(t, time);
  for (float time : a.drawOrder.times) t = std::max(t, time);
  for (const auto& e : a.events) t = std::max(t, e.time);
  return t;
}

void ReadAnimations(const json& root, SkeletonData& data) {
  if (!root.contains("animations")) return;
  for (const auto& [name, a] : root["animations"].items()) {
    Animation animation;
    animation.name = name;
    animation.loop = a.value("loop", false);
    if (a.contains("bones")) ReadBoneTimelines(a["bones"], data, animation);
    if (a.contains("slots")) ReadSlotTimelines(a["slots"], data, animation);
    if (a.contains("drawOrder")) ReadDrawOrder(a["drawOrder"], data, animation);
    if (a.contains("events")) {
      for (const json& e : a["events"]) {
        const std::string event = e.at("name").get<std::string>();
        animation.events.push_back(
            {e.value("time", 0.0f), Require(data.FindEvent(event), "event", event)});
      }
      std::stable_sort(animation.events.begin(), animation.events.end(),
                       [](const EventKey& x, const EventKey& y) { return x.time < y.time; });
    }
    animation.duration = a.value("duration", LastKeyTime(animation));
    if (animation.duration < 0.0f)
      throw Problem("animation \"" + name + "\" has a negative duration");
    data.animations.push_back(std::move(animation));
  }
}

}  // namespace

std::optional<SkeletonData> SkeletonJson::Parse(const std::string& text, const std::string& what) {
  try {
    std::string error;
    const std::optional<json> parsed = JsonText::Parse(text, SkeletonCheck::kMaxDepth, error);
    if (!parsed || !SkeletonCheck::Check(*parsed, error)) throw Problem(error);
    const json& root = *parsed;
    SkeletonData data;
    data.name = root.value("skeleton", std::string());
    ReadBones(root, data);
    ReadSlots(root, data);
    ReadSkins(root, data);
    if (root.contains("events")) data.events = root["events"].get<std::vector<std::string>>();
    ReadAnimations(root, data);
    return data;
  } catch (const std::exception& e) {
    Log::Error("Skeleton file " + what + " is malformed: " + e.what() +
               "; a placeholder figure stands in");
    return std::nullopt;
  }
}

SkeletonData SkeletonJson::Load(const Resources& resources, const std::string& relativePath) {
  const std::optional<std::string> text =
      resources.ReadText(relativePath, SkeletonCheck::kMaxFileBytes);
  if (!text) {
    Log::Error("Skeleton file " + relativePath +
               " could not be read; a placeholder figure stands in");
    return Placeholder();
  }
  std::optional<SkeletonData> data = Parse(*text, relativePath);
  return data ? std::move(*data) : Placeholder();
}

SkeletonData SkeletonJson::Placeholder() {
  SkeletonData data;
  data.name = "placeholder";
  data.placeholder = true;
  data.bones.push_back({"root"});
  SlotData slot;
  slot.name = "placeholder";
  slot.attachment = "card";
  slot.color = {1.0f, 0.0f, 1.0f, 1.0f};
  data.slots.push_back(slot);
  Skin skin;
  skin.name = "Base";
  skin.attachments.resize(1);
  Attachment card;
  card.name = "card";
  card.sprite = "white";
  const Vec2 corners[4] = {{-0.3f, 0.0f}, {0.3f, 0.0f}, {0.3f, 0.9f}, {-0.3f, 0.9f}};
  for (int i = 0; i < 4; ++i) card.corners[i] = corners[i];
  skin.attachments[0].emplace(card.name, card);
  data.skins.push_back(std::move(skin));
  return data;
}

}  // namespace quobble
