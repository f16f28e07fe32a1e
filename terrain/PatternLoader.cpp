#include "terrain/PatternLoader.h"

#include <nlohmann/json.hpp>
#include <set>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace quobble {
namespace {

using nlohmann::json;

// Thrown inside this file only, to leave a parse with a message.
struct BadPattern {
  std::string what;
};

float Number(const json& j, const std::string& where) {
  if (!j.is_number()) throw BadPattern{where + " is not a number"};
  return j.get<float>();
}

Vec2 Point(const json& j, const std::string& where) {
  if (!j.is_array() || j.size() != 2) throw BadPattern{where + " is not an [x, y] pair"};
  return {Number(j[0], where), Number(j[1], where)};
}

bool Flag(const json& settings, const char* key, bool fallback) {
  if (!settings.contains(key)) return fallback;
  if (!settings[key].is_boolean())
    throw BadPattern{std::string("setting ") + key + " is not true/false"};
  return settings[key].get<bool>();
}

std::vector<Vec2> Column(const json& j, bool floor, const std::string& where) {
  if (j.is_object()) {
    if (!j.contains("outline") || !j["outline"].is_array())
      throw BadPattern{where + " has no outline list"};
    std::vector<Vec2> outline;
    for (const json& p : j["outline"]) outline.push_back(Point(p, where));
    if (outline.size() < 3) throw BadPattern{where + " outline has fewer than 3 points"};
    return outline;
  }
  float left = 0.0f;
  float right = 0.0f;
  if (j.is_number()) {
    left = right = Number(j, where);
  } else {
    const Vec2 pair = Point(j, where);
    left = pair.x;
    right = pair.y;
  }
  const float body = floor ? std::min(left, right) - PatternLoader::kBodyDepth
                           : std::max(left, right) + PatternLoader::kBodyDepth;
  return {{-0.5f, left}, {0.5f, right}, {0.5f, body}, {-0.5f, body}};
}

std::vector<std::vector<Vec2>> Row(const json& root, const char* key) {
  if (!root.contains(key) || !root[key].is_array() || root[key].empty())
    throw BadPattern{std::string("missing row \"") + key + "\""};
  std::vector<std::vector<Vec2>> row;
  const bool floor = std::string(key) == "floor";
  for (std::size_t i = 0; i < root[key].size(); ++i)
    row.push_back(Column(root[key][i], floor, std::string(key) + " column " + std::to_string(i)));
  return row;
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
  const std::string kind = j.is_string() ? j.get<std::string>() : j.dump();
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
  t.position = Point(j["position"], "trigger position");
  if (j.contains("size")) t.size = Point(j["size"], "trigger size");
  const json settings = j.value("settings", json::object());
  if (!settings.is_object()) throw BadPattern{"trigger settings are not an object"};
  t.entrance = Flag(settings, "entrance", t.entrance);
  t.isButtonTrigger = Flag(settings, "isButtonTrigger", t.isButtonTrigger);
  t.isLastTrigger = Flag(settings, "isLastTrigger", t.isLastTrigger);
  t.onStay = Flag(settings, "onStay", t.onStay);
  t.tutorial = Flag(settings, "tutorial", t.tutorial);
  t.landmark = Flag(settings, "landmark", t.landmark);
  if (settings.contains("showTime")) t.showTime = Number(settings["showTime"], "showTime");
  if (settings.contains("buttonType")) {
    const json& b = settings["buttonType"];
    if (b == "accelerate")
      t.buttonType = 0;
    else if (b == "decelerate")
      t.buttonType = 1;
    else
      throw BadPattern{"unknown buttonType " + b.dump()};
  }
  return t;
}

PatternData Pattern(const json& root) {
  if (!root.is_object()) throw BadPattern{"not a JSON object"};
  if (!root.contains("name") || !root["name"].is_string() ||
      root["name"].get<std::string>().empty())
    throw BadPattern{"missing name"};
  PatternData p;
  p.name = root["name"].get<std::string>();
  p.rating = Rating(root);
  p.customPattern = Flag(root, "customPattern", false);
  p.active = Flag(root, "active", true);
  p.floor = Row(root, "floor");
  p.ceiling = Row(root, "ceiling");
  if (p.floor.size() != p.ceiling.size())
    throw BadPattern{"rows of different lengths (floor " + std::to_string(p.floor.size()) +
                     ", ceiling " + std::to_string(p.ceiling.size()) + ")"};
  for (const json& t : root.value("triggers", json::array())) p.triggers.push_back(Trigger(t));
  for (const json& s : root.value("sprites", json::array())) {
    if (!s.is_object() || !s.contains("sprite") || !s["sprite"].is_string())
      throw BadPattern{"a sprite needs a sprite name"};
    SpriteData d{s["sprite"].get<std::string>(),
                 Point(s.value("position", json()), "sprite position")};
    if (s.contains("size")) d.size = Point(s["size"], "sprite size");
    p.sprites.push_back(d);
  }
  const json anchors = root.value("anchors", json::object());
  if (!anchors.is_object()) throw BadPattern{"anchors are not an object"};
  for (const auto& [key, value] : anchors.items())
    p.anchors.push_back({key, Point(value, "anchor " + key)});
  return p;
}

}  // namespace

std::optional<PatternData> PatternLoader::Parse(const std::string& text, const std::string& file,
                                                std::string& error) {
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    error = "not valid JSON";
    return std::nullopt;
  }
  try {
    PatternData p = Pattern(root);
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
  std::vector<PatternData> library;
  std::set<std::string> names;
  for (const std::string& file : resources.List(kFolder, ".json")) {
    const std::optional<std::string> text = resources.ReadText(file);
    if (!text) continue;  // already logged by the resource reader
    std::string error;
    std::optional<PatternData> pattern = Parse(*text, file, error);
    if (!pattern) {
      Log::Warning("Pattern file " + file + " skipped: " + error);
      continue;
    }
    if (!names.insert(pattern->name).second) {
      Log::Warning("Pattern file " + file + " skipped: duplicate name " + pattern->name);
      continue;
    }
    library.push_back(std::move(*pattern));
  }
  return library;
}

}  // namespace quobble
