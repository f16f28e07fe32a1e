// Every shipped skeleton file read two ways gives the same data to the bit:
// by SkeletonJson, straight from the text, and by a plain reading of a tree
// of the file's JSON (below: a good file only, so without the checks), the
// order of its members as the tree keeps them (by name). Also: the parts of a
// file in another order read the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/Resources.h"
#include "platform/anim/SkeletonJson.h"
#include "platform/render/VectorArt.h"

namespace quobble {
namespace {

using nlohmann::json;

// [SECTION] The file read through a tree

Color TreeColor(const json& value) {
  return *VectorArt::ParseColor(value.get<std::string>(), Palette{});
}

Curve TreeCurve(const json& key) {
  Curve curve;
  const auto it = key.find("curve");
  if (it == key.end() || *it == "linear") return curve;
  if (*it == "stepped") {
    curve.kind = Curve::Kind::Stepped;
    return curve;
  }
  curve.kind = Curve::Kind::Bezier;
  curve.cx1 = std::clamp((*it)[0].get<float>(), 0.0f, 1.0f);
  curve.cy1 = (*it)[1].get<float>();
  curve.cx2 = std::clamp((*it)[2].get<float>(), 0.0f, 1.0f);
  curve.cy2 = (*it)[3].get<float>();
  return curve;
}

Attachment TreeAttachment(const std::string& name, const json& a) {
  Attachment out;
  out.name = name;
  out.sprite = a["sprite"].get<std::string>();
  if (a.contains("color")) out.color = TreeColor(a["color"]);
  if (a.value("type", std::string("region")) == "mesh") {
    out.type = Attachment::Type::Mesh;
    const auto v = a["vertices"].get<std::vector<float>>();
    const auto uv = a["uvs"].get<std::vector<float>>();
    for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
      out.vertices.push_back({v[i], v[i + 1]});
      out.uvs.push_back({uv[i], uv[i + 1]});
    }
    for (int index : a["triangles"].get<std::vector<int>>())
      out.triangles.push_back(static_cast<unsigned short>(index));
    return out;
  }
  const Vec2 centre{a.value("x", 0.0f), a.value("y", 0.0f)};
  const float w = a["width"].get<float>() * 0.5f * a.value("scaleX", 1.0f);
  const float h = a["height"].get<float>() * 0.5f * a.value("scaleY", 1.0f);
  const Vec2 corners[4] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
  for (int i = 0; i < 4; ++i)
    out.corners[i] = centre + Rotate(corners[i], a.value("rotation", 0.0f));
  return out;
}

std::vector<Keyframe> TreeKeys(const json& keys, const char* first, const char* second,
                               float unkeyed) {
  std::vector<Keyframe> out;
  for (const json& k : keys) {
    Keyframe key;
    key.time = k.value("time", 0.0f);
    key.value[0] = k.value(first, unkeyed);
    if (second) key.value[1] = k.value(second, unkeyed);
    key.curve = TreeCurve(k);
    out.push_back(key);
  }
  return out;
}

void TreeSlotTimelines(const json& slots, const SkeletonData& data, Animation& animation) {
  for (const auto& [slotName, timelines] : slots.items()) {
    const int slot = data.FindSlot(slotName);
    if (timelines.contains("color")) {
      ColorTimeline t{slot, {}};
      for (const json& k : timelines["color"]) {
        Keyframe key;
        key.time = k.value("time", 0.0f);
        const Color c = TreeColor(k["color"]);
        key.value[0] = c.r;
        key.value[1] = c.g;
        key.value[2] = c.b;
        key.value[3] = c.a;
        key.curve = TreeCurve(k);
        t.keys.push_back(key);
      }
      animation.colors.push_back(t);
    }
    if (timelines.contains("attachment")) {
      AttachmentTimeline t{slot, {}, {}};
      for (const json& k : timelines["attachment"]) {
        t.times.push_back(k.value("time", 0.0f));
        t.names.push_back(k["name"].is_null() ? std::string() : k["name"].get<std::string>());
      }
      animation.attachments.push_back(t);
    }
  }
}

Animation TreeAnimation(const std::string& name, const json& a, const SkeletonData& data) {
  using Property = BoneTimeline::Property;
  Animation animation;
  animation.name = name;
  animation.loop = a.value("loop", false);
  const json bones = a.value("bones", json::object());
  for (const auto& [boneName, timelines] : bones.items())
    for (const auto& [kind, keys] : timelines.items()) {
      const Property p = kind == "rotate"      ? Property::Rotate
                         : kind == "translate" ? Property::Translate
                                               : Property::Scale;
      animation.bones.push_back(
          {data.FindBone(boneName), p,
           p == Property::Rotate ? TreeKeys(keys, "angle", nullptr, 0.0f)
                                 : TreeKeys(keys, "x", "y", p == Property::Scale ? 1.0f : 0.0f)});
    }
  if (a.contains("slots")) TreeSlotTimelines(a["slots"], data, animation);
  const json drawOrder = a.value("drawOrder", json::array()),
             events = a.value("events", json::array());
  for (const json& k : drawOrder) {
    std::vector<int> order;
    for (const json& slot : k["order"]) order.push_back(data.FindSlot(slot.get<std::string>()));
    animation.drawOrder.times.push_back(k.value("time", 0.0f));
    animation.drawOrder.orders.push_back(order);
  }
  for (const json& e : events)
    animation.events.push_back(
        {e.value("time", 0.0f), data.FindEvent(e["name"].get<std::string>())});
  float last = 0.0f;
  for (const auto& b : animation.bones)
    for (const Keyframe& k : b.keys) last = std::max(last, k.time);
  for (const auto& c : animation.colors)
    for (const Keyframe& k : c.keys) last = std::max(last, k.time);
  for (const auto& t : animation.attachments)
    for (float time : t.times) last = std::max(last, time);
  for (float t : animation.drawOrder.times) last = std::max(last, t);
  for (const auto& e : animation.events) last = std::max(last, e.time);
  animation.duration = a.value("duration", last);
  return animation;
}

SkeletonData ReadThroughATree(const std::string& text) {
  const json root = json::parse(text);
  SkeletonData data;
  data.name = root.value("skeleton", std::string());
  for (const json& b : root["bones"])
    data.bones.push_back({b["name"].get<std::string>(),
                          b.contains("parent") ? data.FindBone(b["parent"].get<std::string>()) : -1,
                          b.value("x", 0.0f), b.value("y", 0.0f), b.value("rotation", 0.0f),
                          b.value("scaleX", 1.0f), b.value("scaleY", 1.0f),
                          b.value("length", 0.0f)});
  const json slots = root.value("slots", json::array()),
             skins = root.value("skins", json::object()),
             animations = root.value("animations", json::object());
  for (const json& s : slots) {
    SlotData slot{
        s["name"].get<std::string>(), data.FindBone(s["bone"].get<std::string>()), {}, {}};
    if (s.contains("color")) slot.color = TreeColor(s["color"]);
    if (s.contains("attachment") && s["attachment"].is_string())
      slot.attachment = s["attachment"].get<std::string>();
    data.slots.push_back(slot);
  }
  for (const auto& [skinName, skinSlots] : skins.items()) {
    Skin skin{skinName, {}};
    skin.attachments.resize(data.slots.size());
    for (const auto& [slotName, entries] : skinSlots.items())
      for (const auto& [name, a] : entries.items())
        skin.attachments[std::size_t(data.FindSlot(slotName))].emplace(name,
                                                                       TreeAttachment(name, a));
    data.skins.push_back(skin);
  }
  data.events = root.value("events", std::vector<std::string>());
  for (const auto& [name, a] : animations.items())
    data.animations.push_back(TreeAnimation(name, a, data));
  return data;
}

// [SECTION] Every field, floats by their bits

void Put(std::ostream& out, float f) {
  std::uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  out << bits << ' ';
}
void Put(std::ostream& out, Color c) {
  for (float f : {c.r, c.g, c.b, c.a}) Put(out, f);
}
void Put(std::ostream& out, Vec2 v) {
  Put(out, v.x);
  Put(out, v.y);
}
void Put(std::ostream& out, const Keyframe& k) {
  Put(out, k.time);
  for (float v : k.value) Put(out, v);
  out << int(k.curve.kind) << ' ';
  for (float c : {k.curve.cx1, k.curve.cy1, k.curve.cx2, k.curve.cy2}) Put(out, c);
  out << '\n';
}

void PutAnimation(std::ostream& out, const Animation& a) {
  out << "animation " << a.name << ' ' << a.loop << ' ';
  Put(out, a.duration);
  out << '\n';
  for (const auto& t : a.bones) {
    out << " bone " << t.bone << ' ' << int(t.property) << '\n';
    for (const Keyframe& k : t.keys) Put(out, k);
  }
  for (const auto& t : a.colors) {
    out << " colour " << t.slot << '\n';
    for (const Keyframe& k : t.keys) Put(out, k);
  }
  for (const auto& t : a.attachments) {
    out << " attachment " << t.slot << '\n';
    for (std::size_t i = 0; i < t.times.size(); ++i) {
      Put(out, t.times[i]);
      out << t.names[i] << '\n';
    }
  }
  for (std::size_t i = 0; i < a.drawOrder.times.size(); ++i) {
    out << " order ";
    Put(out, a.drawOrder.times[i]);
    for (int slot : a.drawOrder.orders[i]) out << slot << ' ';
    out << '\n';
  }
  for (const EventKey& e : a.events) {
    out << " event ";
    Put(out, e.time);
    out << e.event << '\n';
  }
}

// One line per field group, so that a difference shows where it is.
std::vector<std::string> Lines(const SkeletonData& d) {
  std::ostringstream out;
  out << d.name << ' ' << d.placeholder << '\n';
  for (const BoneData& b : d.bones) {
    out << "bone " << b.name << ' ' << b.parent << ' ';
    for (float f : {b.x, b.y, b.rotation, b.scaleX, b.scaleY, b.length}) Put(out, f);
    out << '\n';
  }
  for (const SlotData& s : d.slots) {
    out << "slot " << s.name << ' ' << s.bone << ' ' << s.attachment << ' ';
    Put(out, s.color);
    out << '\n';
  }
  for (const Skin& skin : d.skins) {
    out << "skin " << skin.name << '\n';
    for (std::size_t slot = 0; slot < skin.attachments.size(); ++slot)
      for (const auto& [name, a] : skin.attachments[slot]) {
        out << ' ' << slot << ' ' << name << ' ' << a.name << ' ' << a.sprite << ' ' << int(a.type)
            << ' ';
        Put(out, a.color);
        for (Vec2 c : a.corners) Put(out, c);
        for (Vec2 v : a.vertices) Put(out, v);
        for (Vec2 uv : a.uvs) Put(out, uv);
        for (unsigned short t : a.triangles) out << t << ' ';
        out << '\n';
      }
  }
  for (const std::string& e : d.events) out << "event " << e << '\n';
  for (const Animation& a : d.animations) PutAnimation(out, a);
  std::vector<std::string> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void ExpectSameLines(const std::vector<std::string>& read, const std::vector<std::string>& tree,
                     const std::string& what) {
  ASSERT_EQ(read.size(), tree.size()) << what;
  for (std::size_t i = 0; i < read.size(); ++i)
    ASSERT_EQ(read[i], tree[i]) << what << ", line " << i;
}

TEST(SkeletonJsonShippedTest, EachShippedSkeletonReadsAsThroughATreeToTheBit) {
  const Resources resources;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(resources.PathOf("Skeletons"))) {
    if (entry.path().extension() != ".json") continue;
    const std::string path = "Skeletons/" + entry.path().filename().string();
    const std::string text = *resources.ReadText(path, 4u << 20);
    const std::optional<SkeletonData> read = SkeletonJson::Parse(text, path);
    ASSERT_TRUE(read) << path;
    EXPECT_FALSE(read->animations.empty()) << path;
    ExpectSameLines(Lines(*read), Lines(ReadThroughATree(text)), path);
    ++files;
  }
  EXPECT_GE(files, 1);
}

TEST(SkeletonJsonShippedTest, PartsInAnotherOrderReadTheSame) {
  const Resources resources;
  const std::string text = *resources.ReadText("Skeletons/runner.json", 4u << 20);
  const json root = json::parse(text);
  // Animations first, bones last: each part before what it names.
  std::string reordered = "{";
  for (const char* part : {"animations", "events", "skins", "slots", "skeleton", "bones"})
    reordered += json(part).dump() + ": " + root[part].dump() + (*part == 'b' ? "}" : ", ");
  const std::optional<SkeletonData> read = SkeletonJson::Parse(reordered, "reordered");
  ASSERT_TRUE(read);
  ExpectSameLines(Lines(*read), Lines(*SkeletonJson::Parse(text, "runner.json")), "reordered");
}

}  // namespace
}  // namespace quobble
