#include "terrain/PatternLoader.h"

#include <nlohmann/json.hpp>

#include "platform/JsonText.h"
#include "platform/Log.h"
#include "terrain/OutlineCheck.h"
#include "terrain/PatternFolderReader.h"

namespace quobble {
namespace {

using nlohmann::json;

// Thrown inside this file only, to leave a parse with a message.
struct BadPattern {
  std::string what;
};

using Limits = PatternLoader;

// A number within [min, max]; checked as a double, so that values beyond the
// float range are refused rather than turned into infinities.
float Number(const json& j, const std::string& where, double min, double max) {
  if (!j.is_number()) throw BadPattern{where + " is not a number"};
  const double value = j.get<double>();
  if (!(value >= min && value <= max))
    throw BadPattern{where + " is " + j.dump() + ", outside " + json(min).dump() + ".." +
                     json(max).dump()};
  return static_cast<float>(value);
}

Vec2 Point(const json& j, const std::string& where, Vec2 max) {
  if (!j.is_array() || j.size() != 2) throw BadPattern{where + " is not an [x, y] pair"};
  return {Number(j[0], where, -max.x, max.x), Number(j[1], where, -max.y, max.y)};
}

// A pattern position: x from the first column's left edge (with room for
// decorations around it) to the last column, y within the corridor's range.
Vec2 Position(const json& j, const std::string& where) {
  return Point(j, where, {float(Limits::kMaxColumns) + 8.0f, Limits::kMaxHeight});
}

Vec2 Size(const json& j, const std::string& where) {
  const Vec2 size = Point(j, where, {Limits::kMaxSize, Limits::kMaxSize});
  if (!(size.x >= Limits::kMinSize && size.y >= Limits::kMinSize))
    throw BadPattern{where + " is smaller than " + json(Limits::kMinSize).dump()};
  return size;
}

// The list under `key`, or `empty` when there is none.
const json& Array(const json& root, const char* key, std::size_t max, const json& empty) {
  const auto found = root.find(key);
  if (found == root.end()) return empty;
  if (!found->is_array()) throw BadPattern{std::string(key) + " is not a list"};
  if (found->size() > max)
    throw BadPattern{std::string(key) + " has more than " + std::to_string(max) + " entries"};
  return *found;
}

bool Flag(const json& settings, const char* key, bool fallback) {
  if (!settings.contains(key)) return fallback;
  if (!settings[key].is_boolean())
    throw BadPattern{std::string("setting ") + key + " is not true/false"};
  return settings[key].get<bool>();
}

std::vector<Vec2> Outline(const json& j, const std::string& where, const std::string& file) {
  if (!j.contains("outline") || !j["outline"].is_array())
    throw BadPattern{where + " has no outline list"};
  const json& points = j["outline"];
  if (points.size() > Limits::kMaxOutlinePoints)
    throw BadPattern{where + " outline has more than " + std::to_string(Limits::kMaxOutlinePoints) +
                     " points"};
  std::vector<Vec2> outline;
  for (const json& p : points)
    outline.push_back(Point(p, where, {Limits::kMaxOutlineX, Limits::kMaxHeight}));
  if (OutlineCheck::DropRepeatedPoints(outline) > 0)
    Log::Warning("Pattern file " + file + ": " + where + ": repeated outline points dropped");
  std::string problem;
  if (!OutlineCheck::Usable(outline, problem)) throw BadPattern{where + " outline " + problem};
  return outline;
}

std::vector<Vec2> Column(const json& j, bool floor, const std::string& where,
                         const std::string& file) {
  if (j.is_object()) return Outline(j, where, file);
  float left = 0.0f;
  float right = 0.0f;
  if (j.is_number()) {
    left = right = Number(j, where, -Limits::kMaxHeight, Limits::kMaxHeight);
  } else {
    const Vec2 pair = Point(j, where, {Limits::kMaxHeight, Limits::kMaxHeight});
    left = pair.x;
    right = pair.y;
  }
  const float body = floor ? std::min(left, right) - PatternLoader::kBodyDepth
                           : std::max(left, right) + PatternLoader::kBodyDepth;
  return {{-0.5f, left}, {0.5f, right}, {0.5f, body}, {-0.5f, body}};
}

std::vector<std::vector<Vec2>> Row(const json& root, const char* key, const std::string& file) {
  if (!root.contains(key) || !root[key].is_array() || root[key].empty())
    throw BadPattern{std::string("missing row \"") + key + "\""};
  const json& columns = Array(root, key, Limits::kMaxColumns, root[key]);
  std::vector<std::vector<Vec2>> row;
  row.reserve(columns.size());
  const bool floor = std::string(key) == "floor";
  for (std::size_t i = 0; i < columns.size(); ++i)
    row.push_back(
        Column(columns[i], floor, std::string(key) + " column " + std::to_string(i), file));
  return row;
}

// The heights of a block's surface at its left and right ends (the outline's
// first two points).
std::pair<float, float> SurfaceEnds(const std::vector<Vec2>& outline) {
  const Vec2 a = outline[0];
  const Vec2 b = outline[1];
  return a.x <= b.x ? std::pair{a.y, b.y} : std::pair{b.y, a.y};
}

// Each column's ceiling stands above its floor at both ends: a ceiling at or
// below its floor leaves the runner no way through and turns the smash
// inside out.
void CheckGaps(const PatternData& p) {
  for (std::size_t i = 0; i < p.floor.size(); ++i) {
    const auto [floorLeft, floorRight] = SurfaceEnds(p.floor[i]);
    const auto [ceilingLeft, ceilingRight] = SurfaceEnds(p.ceiling[i]);
    const float gap = std::min(ceilingLeft - floorLeft, ceilingRight - floorRight);
    if (!(gap > 0.0f))
      throw BadPattern{"column " + std::to_string(i) +
                       ": the ceiling is not above the floor (gap " + json(gap).dump() + ")"};
  }
}

VisualDifficulty Rating(const json& root) {
  if (!root.contains("rating")) return VisualDifficulty::Unrated;
  const json& r = root["rating"];
  for (int v = 0; v <= int(VisualDifficulty::VeryHard); ++v)
    if (r.is_string() && r.get<std::string>() == RatingName(VisualDifficulty(v)))
      return VisualDifficulty(v);
  throw BadPattern{"unknown rating " + r.dump()};
}

TriggerKind Kind(const json& j) {
  if (!j.is_string()) throw BadPattern{"a trigger kind is not a text"};
  const std::string kind = j.get<std::string>();
  if (kind == "StartTrigger") return TriggerKind::Start;
  if (kind == "MenuTrigger") return TriggerKind::Menu;
  if (kind == "PostgameTrigger") return TriggerKind::Postgame;
  if (kind == "TutorialTrigger") return TriggerKind::Tutorial;
  if (kind == "SmashTrigger") return TriggerKind::Smash;
  throw BadPattern{"unknown trigger kind " + kind};
}

TriggerData Trigger(const json& j) {
  if (!j.is_object() || !j.contains("kind") || !j.contains("position"))
    throw BadPattern{"a trigger needs a kind and a position"};
  TriggerData t;
  t.kind = Kind(j["kind"]);
  t.position = Position(j["position"], "trigger position");
  if (j.contains("size")) t.size = Size(j["size"], "trigger size");
  const json empty = json::object();
  const auto found = j.find("settings");
  const json& settings = found == j.end() ? empty : *found;
  if (!settings.is_object()) throw BadPattern{"trigger settings are not an object"};
  t.entrance = Flag(settings, "entrance", t.entrance);
  t.isButtonTrigger = Flag(settings, "isButtonTrigger", t.isButtonTrigger);
  t.isLastTrigger = Flag(settings, "isLastTrigger", t.isLastTrigger);
  t.onStay = Flag(settings, "onStay", t.onStay);
  t.tutorial = Flag(settings, "tutorial", t.tutorial);
  t.landmark = Flag(settings, "landmark", t.landmark);
  if (settings.contains("showTime"))
    t.showTime = Number(settings["showTime"], "showTime", 0.0, Limits::kMaxShowTime);
  if (settings.contains("buttonType")) {
    const json& b = settings["buttonType"];
    if (b == "accelerate")
      t.buttonType = 0;
    else if (b == "decelerate")
      t.buttonType = 1;
    else
      throw BadPattern{"unknown buttonType"};
  }
  return t;
}

PatternData Pattern(const json& root, const std::string& file) {
  if (!root.is_object()) throw BadPattern{"not a JSON object"};
  if (!root.contains("name") || !root["name"].is_string() ||
      root["name"].get<std::string>().empty())
    throw BadPattern{"missing name"};
  if (root["name"].get<std::string>().size() > Limits::kMaxNameLength)
    throw BadPattern{"the name is longer than " + std::to_string(Limits::kMaxNameLength)};
  PatternData p;
  p.name = root["name"].get<std::string>();
  p.rating = Rating(root);
  p.customPattern = Flag(root, "customPattern", false);
  p.active = Flag(root, "active", true);
  p.floor = Row(root, "floor", file);
  p.ceiling = Row(root, "ceiling", file);
  if (p.floor.size() != p.ceiling.size())
    throw BadPattern{"rows of different lengths (floor " + std::to_string(p.floor.size()) +
                     ", ceiling " + std::to_string(p.ceiling.size()) + ")"};
  CheckGaps(p);
  const json none = json::array();
  for (const json& t : Array(root, "triggers", Limits::kMaxListEntries, none))
    p.triggers.push_back(Trigger(t));
  for (const json& s : Array(root, "sprites", Limits::kMaxListEntries, none)) {
    if (!s.is_object() || !s.contains("sprite") || !s["sprite"].is_string() ||
        !s.contains("position"))
      throw BadPattern{"a sprite needs a sprite name and a position"};
    SpriteData d{s["sprite"].get<std::string>(), Position(s["position"], "sprite position")};
    if (s.contains("size")) d.size = Size(s["size"], "sprite size");
    p.sprites.push_back(d);
  }
  const json empty = json::object();
  const auto found = root.find("anchors");
  const json& anchors = found == root.end() ? empty : *found;
  if (!anchors.is_object()) throw BadPattern{"anchors are not an object"};
  if (anchors.size() > Limits::kMaxListEntries) throw BadPattern{"too many anchors"};
  for (const auto& [key, value] : anchors.items())
    p.anchors.push_back({key, Position(value, "anchor " + key)});
  return p;
}

}  // namespace

std::optional<PatternData> PatternLoader::Parse(const std::string& text, const std::string& file,
                                                std::string& error) {
  const std::optional<json> root = JsonText::Parse(text, kMaxDepth, error);
  if (!root) return std::nullopt;
  try {
    PatternData p = Pattern(*root, file);
    p.file = file;
    return p;
  } catch (const BadPattern& bad) {
    error = bad.what;
  } catch (const json::exception& e) {
    error = e.what();
  }
  return std::nullopt;
}

std::vector<PatternData> PatternLoader::LoadFolder(const Resources& resources) {
  PatternFolderReader reader(resources);
  while (reader.ReadNext()) {
  }
  return reader.TakeLibrary();
}

}  // namespace quobble
