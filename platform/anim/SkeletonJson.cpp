// Reads a skeleton file in one pass over its text, straight into SkeletonData
// (no tree of the JSON is built), checking the limits of SkeletonCheck as it
// goes. The data is the same, to the bit, as a reading of a tree of the file
// gives: numbers become the doubles a tree holds, then floats; the members of
// an object come in the order a tree keeps them (by name).
//
// [SECTION] Bones, slots, skins, events
// [SECTION] Animations
// [SECTION] The file

#include "platform/anim/SkeletonJson.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/anim/SkeletonCheck.h"
#include "platform/render/VectorArt.h"

namespace quobble {
namespace {

using Kind = JsonCursor::Kind;
using Number = JsonCursor::Number;
using Limits = SkeletonCheck;

int Require(const JsonCursor& in, int index, const char* kind, std::string_view name) {
  if (index < 0) in.Fail(std::string("unknown ") + kind + " \"" + std::string(name) + "\"");
  return index;
}

// Refuses `value` (read for `key` of `where`) outside min..max.
void CheckRange(const JsonCursor& in, const Number& value, double min, double max,
                const std::string& where, std::string_view key) {
  if (!(value.value >= min && value.value <= max))
    in.Fail(where + ": \"" + std::string(key) + "\" is " + std::string(value.text) +
            ", not a number in " + std::to_string(int(min)) + ".." + std::to_string(int(max)));
}

Color ReadColor(JsonCursor& in) {
  const std::string text = in.String();
  const std::optional<Color> c = VectorArt::ParseColor(text, Palette{});
  if (!c) in.Fail("bad colour \"" + text + "\"");
  return *c;
}

Curve ReadCurve(JsonCursor& in) {
  Curve curve;
  if (in.Next() == Kind::String) {
    const std::string name = in.String();
    if (name == "stepped")
      curve.kind = Curve::Kind::Stepped;
    else if (name != "linear")
      in.Fail("bad curve \"" + name + "\"");
    return curve;
  }
  float points[4] = {};
  std::size_t count = 0;
  in.Array([&] {
    if (count == 4) in.Fail("bad curve: more than four numbers");
    points[count++] = in.Float();
  });
  if (count != 4) in.Fail("bad curve: fewer than four numbers");
  curve.kind = Curve::Kind::Bezier;
  curve.cx1 = std::clamp(points[0], 0.0f, 1.0f);
  curve.cy1 = points[1];
  curve.cx2 = std::clamp(points[2], 0.0f, 1.0f);
  curve.cy2 = points[3];
  return curve;
}

// Members read from an object into `list`, put in the order a tree of the
// JSON keeps them (by name, byte by byte), as the data has always had them;
// a name given twice is refused.
template <typename T, typename Name>
void SortByName(const JsonCursor& in, std::vector<T>& list, Name&& nameOf, const char* what) {
  std::sort(list.begin(), list.end(),
            [&](const T& a, const T& b) { return nameOf(a) < nameOf(b); });
  for (std::size_t i = 1; i < list.size(); ++i)
    if (nameOf(list[i]) == nameOf(list[i - 1]))
      in.Fail(std::string("two ") + what + " are named \"" + std::string(nameOf(list[i])) + "\"");
}

// [SECTION] Bones, slots, skins, events

void ReadBone(JsonCursor& in, SkeletonData& data) {
  BoneData bone;
  std::optional<std::string> name, parent;
  Number x, y, scaleX{1.0, "1"}, scaleY{1.0, "1"};
  in.Object([&](std::string_view key) {
    if (key == "name")
      name = in.String();
    else if (key == "parent")
      parent = in.String();
    else if (key == "x")
      x = in.ReadNumber();
    else if (key == "y")
      y = in.ReadNumber();
    else if (key == "scaleX")
      scaleX = in.ReadNumber();
    else if (key == "scaleY")
      scaleY = in.ReadNumber();
    else if (key == "rotation")
      bone.rotation = in.Float();
    else if (key == "length")
      bone.length = in.Float();
    else
      in.Skip();
  });
  if (!name) in.Fail("a bone has no name");
  if (data.FindBone(*name) >= 0) in.Fail("two bones are named \"" + *name + "\"");
  const std::string where = "bone \"" + *name + "\"";
  CheckRange(in, x, -Limits::kMaxOffset, Limits::kMaxOffset, where, "x");
  CheckRange(in, y, -Limits::kMaxOffset, Limits::kMaxOffset, where, "y");
  for (const auto& [scale, key] : {std::pair(scaleX, "scaleX"), std::pair(scaleY, "scaleY")}) {
    CheckRange(in, scale, -Limits::kMaxScale, Limits::kMaxScale, where, key);
    if (std::abs(scale.value) < Limits::kMinScale)
      in.Fail(where + ": \"" + key + "\" is " + std::string(scale.text) +
              ", a bone scaled to nothing");
  }
  if (parent)
    bone.parent = Require(in, data.FindBone(*parent), "parent bone", *parent);
  else if (!data.bones.empty())
    in.Fail(where + " has no parent; only the first bone may be a root");
  bone.name = std::move(*name);
  bone.x = static_cast<float>(x.value);
  bone.y = static_cast<float>(y.value);
  bone.scaleX = static_cast<float>(scaleX.value);
  bone.scaleY = static_cast<float>(scaleY.value);
  data.bones.push_back(std::move(bone));
}

void ReadBones(JsonCursor& in, SkeletonData& data) {
  in.Array([&] {
    if (data.bones.size() == Limits::kMaxBones)
      in.Fail("more than " + std::to_string(Limits::kMaxBones) + " bones");
    ReadBone(in, data);
  });
  if (data.bones.empty()) in.Fail("no bones");
}

void ReadSlot(JsonCursor& in, SkeletonData& data) {
  SlotData slot;
  std::optional<std::string> name, bone;
  in.Object([&](std::string_view key) {
    if (key == "name")
      name = in.String();
    else if (key == "bone")
      bone = in.String();
    else if (key == "color")
      slot.color = ReadColor(in);
    else if (key == "attachment" && in.Next() == Kind::String)
      slot.attachment = in.String();  // anything else: none
    else
      in.Skip();
  });
  if (!name) in.Fail("a slot has no name");
  if (data.FindSlot(*name) >= 0) in.Fail("two slots are named \"" + *name + "\"");
  if (!bone) in.Fail("slot \"" + *name + "\" has no bone");
  slot.bone = Require(in, data.FindBone(*bone), "bone", *bone);
  slot.name = std::move(*name);
  data.slots.push_back(std::move(slot));
}

void ReadSlots(JsonCursor& in, SkeletonData& data) {
  in.Array([&] {
    if (data.slots.size() == Limits::kMaxSlots)
      in.Fail("more than " + std::to_string(Limits::kMaxSlots) + " slots");
    ReadSlot(in, data);
  });
}

// An attachment's members, read in whatever order the file has them.
struct AttachmentFields {
  std::optional<std::string> sprite;
  bool mesh = false;
  std::optional<std::vector<float>> vertices, uvs;
  std::optional<std::vector<int>> triangles;
  float x = 0.0f, y = 0.0f, rotation = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
  std::optional<float> width, height;
};

template <typename T>
std::vector<T> ReadNumbers(JsonCursor& in) {
  std::vector<T> out;
  in.Array([&] { out.push_back(static_cast<T>(in.ReadNumber().value)); });
  return out;
}

void BuildMesh(const JsonCursor& in, const AttachmentFields& f, Attachment& out) {
  out.type = Attachment::Type::Mesh;
  if (!f.vertices || !f.uvs || !f.triangles)
    in.Fail("mesh \"" + out.name + "\" lacks its vertices, uvs or triangles");
  const std::vector<float>& v = *f.vertices;
  const std::vector<float>& uv = *f.uvs;
  if (v.size() % 2 != 0 || v.size() != uv.size())
    in.Fail("mesh \"" + out.name + "\" has unmatched vertices and uvs");
  for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
    out.vertices.push_back({v[i], v[i + 1]});
    out.uvs.push_back({uv[i], uv[i + 1]});
  }
  for (int index : *f.triangles) {
    if (index < 0 || std::size_t(index) >= out.vertices.size())
      in.Fail("mesh \"" + out.name + "\" indexes a vertex it does not have");
    out.triangles.push_back(static_cast<unsigned short>(index));
  }
  if (out.triangles.size() % 3 != 0) in.Fail("mesh \"" + out.name + "\" has a partial triangle");
}

void BuildRegion(const JsonCursor& in, const AttachmentFields& f, Attachment& out) {
  if (!f.width || !f.height) in.Fail("region \"" + out.name + "\" lacks its width or height");
  const Vec2 centre{f.x, f.y};
  const float w = *f.width * 0.5f * f.scaleX;
  const float h = *f.height * 0.5f * f.scaleY;
  const Vec2 corners[4] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
  for (int i = 0; i < 4; ++i) out.corners[i] = centre + Rotate(corners[i], f.rotation);
}

Attachment ReadAttachment(JsonCursor& in, std::string_view name) {
  Attachment out;
  out.name = std::string(name);
  AttachmentFields f;
  in.Object([&](std::string_view key) {
    if (key == "sprite")
      f.sprite = in.String();
    else if (key == "color")
      out.color = ReadColor(in);
    else if (key == "type")
      f.mesh = in.String() == "mesh";
    else if (key == "vertices")
      f.vertices = ReadNumbers<float>(in);
    else if (key == "uvs")
      f.uvs = ReadNumbers<float>(in);
    else if (key == "triangles")
      f.triangles = ReadNumbers<int>(in);
    else if (key == "x")
      f.x = in.Float();
    else if (key == "y")
      f.y = in.Float();
    else if (key == "rotation")
      f.rotation = in.Float();
    else if (key == "width")
      f.width = in.Float();
    else if (key == "height")
      f.height = in.Float();
    else if (key == "scaleX")
      f.scaleX = in.Float();
    else if (key == "scaleY")
      f.scaleY = in.Float();
    else
      in.Skip();
  });
  if (!f.sprite) in.Fail("attachment \"" + out.name + "\" has no sprite");
  out.sprite = std::move(*f.sprite);
  if (f.mesh)
    BuildMesh(in, f, out);
  else
    BuildRegion(in, f, out);
  return out;
}

void ReadSkin(JsonCursor& in, const SkeletonData& data, Skin& skin) {
  skin.attachments.resize(data.slots.size());
  std::vector<bool> seen(data.slots.size());
  in.Object([&](std::string_view slotName) {
    const auto slot =
        std::size_t(Require(in, data.FindSlot(std::string(slotName)), "slot", slotName));
    if (seen[slot])
      in.Fail("skin \"" + skin.name + "\" names slot \"" + std::string(slotName) + "\" twice");
    seen[slot] = true;
    in.Object([&](std::string_view name) {
      if (!skin.attachments[slot].emplace(std::string(name), ReadAttachment(in, name)).second)
        in.Fail("two attachments of slot \"" + std::string(slotName) + "\" are named \"" +
                std::string(name) + "\"");
    });
  });
}

void ReadSkins(JsonCursor& in, SkeletonData& data) {
  in.Object([&](std::string_view name) {
    Skin skin;
    skin.name = std::string(name);
    ReadSkin(in, data, skin);
    data.skins.push_back(std::move(skin));
  });
  SortByName(
      in, data.skins, [](const Skin& s) -> const std::string& { return s.name; }, "skins");
}

void ReadEvents(JsonCursor& in, SkeletonData& data) {
  in.Array([&] { data.events.push_back(in.String()); });
}

// [SECTION] Animations

// A list of keys, each an object: times from 0 to kMaxDuration, in order
// (equal times allowed). Each key starts as `blank`; field(key, name) reads
// a member other than the time, or skips it.
template <typename Key, typename Field>
std::vector<Key> ReadKeys(JsonCursor& in, const std::string& where, const Key& blank,
                          Field&& field) {
  std::vector<Key> keys;
  Number last{0.0, "0"};
  in.Array([&] {
    Key key = blank;
    Number time{0.0, "0"};
    in.Object([&](std::string_view name) {
      if (name == "time")
        time = in.ReadNumber();
      else
        field(key, name);
    });
    CheckRange(in, time, 0.0, Limits::kMaxDuration, where, "time");
    if (time.value < last.value)
      in.Fail(where + ": a key at " + std::string(time.text) + " s follows one at " +
              std::string(last.text) + " s");
    last = time;
    key.time = static_cast<float>(time.value);
    keys.push_back(std::move(key));
  });
  return keys;
}

std::vector<Keyframe> ReadBoneKeys(JsonCursor& in, const std::string& where,
                                   BoneTimeline::Property property) {
  using Property = BoneTimeline::Property;
  // Rotation keys an angle; translation and scale x and y, an unkeyed scale 1.
  const char* first = property == Property::Rotate ? "angle" : "x";
  const char* second = property == Property::Rotate ? nullptr : "y";
  Keyframe blank;
  if (property == Property::Scale) blank.value[0] = blank.value[1] = 1.0f;
  return ReadKeys(in, where, blank, [&](Keyframe& key, std::string_view name) {
    if (name == first || (second && name == second)) {
      const Number value = in.ReadNumber();
      if (property == Property::Translate)
        CheckRange(in, value, -Limits::kMaxOffset, Limits::kMaxOffset, where, name);
      key.value[name == first ? 0 : 1] = static_cast<float>(value.value);
    } else if (name == "curve") {
      key.curve = ReadCurve(in);
    } else {
      in.Skip();
    }
  });
}

// Bone timelines in the order a tree parser gives them: by bone name, then
// by kind ("rotate", "scale", "translate").
void ReadBoneTimelines(JsonCursor& in, const SkeletonData& data, Animation& animation,
                       const std::string& where) {
  using Property = BoneTimeline::Property;
  std::vector<bool> seen(data.bones.size());
  in.Object([&](std::string_view boneName) {
    const auto bone = Require(in, data.FindBone(std::string(boneName)), "bone", boneName);
    if (seen[std::size_t(bone)])
      in.Fail(where + " names bone \"" + std::string(boneName) + "\" twice");
    seen[std::size_t(bone)] = true;
    in.Object([&](std::string_view kind) {
      BoneTimeline t;
      t.bone = bone;
      if (kind == "rotate")
        t.property = Property::Rotate;
      else if (kind == "translate")
        t.property = Property::Translate;
      else if (kind == "scale")
        t.property = Property::Scale;
      else
        in.Fail("unknown bone timeline \"" + std::string(kind) + "\"");
      t.keys = ReadBoneKeys(in, where + ": bone " + std::string(boneName) + " " + std::string(kind),
                            t.property);
      animation.bones.push_back(std::move(t));
    });
  });
  const auto rank = [](Property p) {
    return p == Property::Rotate ? 0 : p == Property::Scale ? 1 : 2;
  };
  std::sort(animation.bones.begin(), animation.bones.end(),
            [&](const BoneTimeline& a, const BoneTimeline& b) {
              const std::string& an = data.bones[std::size_t(a.bone)].name;
              const std::string& bn = data.bones[std::size_t(b.bone)].name;
              return an != bn ? an < bn : rank(a.property) < rank(b.property);
            });
  for (std::size_t i = 1; i < animation.bones.size(); ++i)
    if (animation.bones[i].bone == animation.bones[i - 1].bone &&
        animation.bones[i].property == animation.bones[i - 1].property)
      in.Fail(where + " keys one property of bone \"" +
              data.bones[std::size_t(animation.bones[i].bone)].name + "\" twice");
}

// Keys that must have a member besides the time: `given` records it.
struct ColorKey : Keyframe {
  bool given = false;
};
struct NameKey {
  float time = 0.0f;
  std::string name;  // empty: none
  bool given = false;
};
struct OrderKey {
  float time = 0.0f;
  std::vector<int> order;
  bool given = false;
};

ColorTimeline ReadColorTimeline(JsonCursor& in, const std::string& where, int slot) {
  ColorTimeline t;
  t.slot = slot;
  for (const ColorKey& key :
       ReadKeys(in, where, ColorKey{}, [&](ColorKey&k, std::string_view name) {
         if (name == "color") {
           const Color c = ReadColor(in);
           k.value[0] = c.r;
           k.value[1] = c.g;
           k.value[2] = c.b;
           k.value[3] = c.a;
           k.given = true;
         } else if (name == "curve") {
           k.curve = ReadCurve(in);
         } else {
           in.Skip();
         }
       })) {
    if (!key.given) in.Fail(where + ": a key has no colour");
    t.keys.push_back(key);
  }
  return t;
}

AttachmentTimeline ReadAttachmentTimeline(JsonCursor& in, const std::string& where, int slot) {
  AttachmentTimeline t;
  t.slot = slot;
  for (NameKey& key : ReadKeys(in, where, NameKey{}, [&](NameKey&k, std::string_view name) {
         if (name != "name") return in.Skip();
         k.given = true;
         k.name = in.TakeNull() ? std::string() : in.String();
       })) {
    if (!key.given) in.Fail(where + ": a key has no name");
    t.times.push_back(key.time);
    t.names.push_back(std::move(key.name));
  }
  return t;
}

// Slot timelines by slot name, as a tree parser gives them; a kind other than
// "color" and "attachment" is checked as keys and left out.
void ReadSlotTimelines(JsonCursor& in, const SkeletonData& data, Animation& animation,
                       const std::string& where) {
  std::vector<bool> seen(data.slots.size());
  in.Object([&](std::string_view slotName) {
    const int slot = Require(in, data.FindSlot(std::string(slotName)), "slot", slotName);
    if (seen[std::size_t(slot)])
      in.Fail(where + " names slot \"" + std::string(slotName) + "\" twice");
    seen[std::size_t(slot)] = true;
    bool coloured = false, attached = false;
    in.Object([&](std::string_view kind) {
      const std::string at = where + ": slot " + std::string(slotName) + " " + std::string(kind);
      if ((kind == "color" && coloured) || (kind == "attachment" && attached))
        in.Fail(at + " is given twice");
      if (kind == "color") {
        coloured = true;
        animation.colors.push_back(ReadColorTimeline(in, at, slot));
      } else if (kind == "attachment") {
        attached = true;
        animation.attachments.push_back(ReadAttachmentTimeline(in, at, slot));
      } else {
        ReadKeys(in, at, Keyframe{}, [&](Keyframe&, std::string_view) { in.Skip(); });
      }
    });
  });
  const auto bySlotName = [&](const auto& a, const auto& b) {
    return data.slots[std::size_t(a.slot)].name < data.slots[std::size_t(b.slot)].name;
  };
  std::sort(animation.colors.begin(), animation.colors.end(), bySlotName);
  std::sort(animation.attachments.begin(), animation.attachments.end(), bySlotName);
}

void ReadDrawOrder(JsonCursor& in, const SkeletonData& data, Animation& animation,
                   const std::string& where) {
  for (OrderKey& key : ReadKeys(in, where, OrderKey{}, [&](OrderKey&k, std::string_view name) {
         if (name != "order") return in.Skip();
         k.given = true;
         k.order.clear();
         in.Array([&] {
           const std::string slot = in.String();
           k.order.push_back(Require(in, data.FindSlot(slot), "slot", slot));
         });
       })) {
    if (!key.given) in.Fail(where + ": a key has no order");
    if (!key.order.empty() && key.order.size() != data.slots.size())
      in.Fail(where + ": a draw order key must list every slot");
    animation.drawOrder.times.push_back(key.time);
    animation.drawOrder.orders.push_back(std::move(key.order));
  }
}

void ReadEventKeys(JsonCursor& in, const SkeletonData& data, Animation& animation,
                   const std::string& where) {
  for (const NameKey& key : ReadKeys(in, where, NameKey{}, [&](NameKey&k, std::string_view name) {
         if (name != "name") return in.Skip();
         k.given = true;
         k.name = in.String();
       })) {
    if (!key.given) in.Fail(where + ": an event key has no name");
    animation.events.push_back(
        {key.time, Require(in, data.FindEvent(key.name), "event", key.name)});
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

Animation ReadAnimation(JsonCursor& in, const SkeletonData& data, std::string_view name) {
  Animation animation;
  animation.name = std::string(name);
  const std::string where = "animation " + animation.name;
  std::optional<float> duration;
  // A member given twice counts as given once, its last time, as in a tree.
  in.Object([&](std::string_view key) {
    if (key == "loop") {
      animation.loop = in.Boolean();
    } else if (key == "duration") {
      const Number d = in.ReadNumber();
      CheckRange(in, d, 0.0, Limits::kMaxDuration, where, key);
      duration = static_cast<float>(d.value);
    } else if (key == "bones") {
      animation.bones.clear();
      ReadBoneTimelines(in, data, animation, where);
    } else if (key == "slots") {
      animation.colors.clear();
      animation.attachments.clear();
      ReadSlotTimelines(in, data, animation, where);
    } else if (key == "drawOrder") {
      animation.drawOrder = {};
      ReadDrawOrder(in, data, animation, where + ": drawOrder");
    } else if (key == "events") {
      animation.events.clear();
      ReadEventKeys(in, data, animation, where + ": events");
    } else {
      in.Skip();
    }
  });
  animation.duration = duration ? *duration : LastKeyTime(animation);
  if (animation.loop && !(animation.duration > 0.0f)) in.Fail(where + " loops but lasts 0 s");
  return animation;
}

void ReadAnimations(JsonCursor& in, SkeletonData& data) {
  in.Object(
      [&](std::string_view name) { data.animations.push_back(ReadAnimation(in, data, name)); });
  SortByName(
      in, data.animations, [](const Animation& a) -> const std::string& { return a.name; },
      "animations");
}

// [SECTION] The file

void ReadName(JsonCursor& in, SkeletonData& data) { data.name = in.String(); }

// The parts of the file, in the order they can be read: each after the parts
// whose names it uses.
enum Part { kName, kBones, kSlots, kSkins, kEvents, kAnimations, kPartCount };
constexpr unsigned Bit(int part) { return 1u << unsigned(part); }
struct PartReader {
  const char* key;
  unsigned needs;  // Bit() of each part read first
  void (*read)(JsonCursor&, SkeletonData&);
};
constexpr PartReader kParts[kPartCount] = {
    {"skeleton", 0, ReadName},
    {"bones", 0, ReadBones},
    {"slots", Bit(kBones), ReadSlots},
    {"skins", Bit(kBones) | Bit(kSlots), ReadSkins},
    {"events", 0, ReadEvents},
    {"animations", Bit(kBones) | Bit(kSlots) | Bit(kEvents), ReadAnimations}};

// Reads each part where the file has it when what it names is read already
// (the usual order), else passes over it and comes back to it after the
// root object: the file may give its parts in any order, each once.
SkeletonData ReadSkeleton(std::string_view text) {
  JsonCursor in(text, Limits::kTextLimits);
  if (in.Next() != Kind::Object) in.Fail("the file is not a JSON object");
  SkeletonData data;
  unsigned given = 0, read = 0;
  std::size_t later[kPartCount] = {};  // where a part passed over starts
  in.Object([&](std::string_view key) {
    int part = 0;
    while (part < kPartCount && key != kParts[part].key) ++part;
    if (part == kPartCount) return in.Skip();
    if (given & Bit(part)) in.Fail("the file gives \"" + std::string(key) + "\" twice");
    given |= Bit(part);
    if ((kParts[part].needs & read) != kParts[part].needs) {
      later[part] = in.Position();
      return in.Skip();
    }
    kParts[part].read(in, data);
    read |= Bit(part);
  });
  in.End();
  if (!(given & Bit(kBones))) in.Fail("no bones");
  for (int part = 0; part < kPartCount; ++part) {
    if (!(given & Bit(part)) || (read & Bit(part))) continue;
    in.Seek(later[part]);
    kParts[part].read(in, data);
    read |= Bit(part);
  }
  return data;
}

}  // namespace

std::optional<SkeletonData> SkeletonJson::Parse(const std::string& text, const std::string& what) {
  try {
    return ReadSkeleton(text);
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
