#include "app/InputScript.h"

#include <algorithm>
#include <sstream>

#include "platform/Files.h"
#include "platform/Log.h"

namespace quobble {
namespace {

constexpr float kReferenceWidth = 2436.0f;
constexpr float kReferenceHeight = 1125.0f;

constexpr std::pair<const char*, Key> kNames[] = {
    {"left", Key::Left},     {"right", Key::Right}, {"a", Key::A},         {"d", Key::D},
    {"escape", Key::Escape}, {"space", Key::Space}, {"enter", Key::Enter}, {"back", Key::Back}};

bool KeyNamed(const std::string& name, Key& key) {
  for (const auto& [n, k] : kNames)
    if (name == n) {
      key = k;
      return true;
    }
  return false;
}

bool ParseLine(const std::string& line, InputScript::Event& e) {
  std::istringstream in(line);
  std::string verb;
  if (!(in >> e.frame >> verb) || e.frame < 0) return false;
  if (verb == "key") {
    std::string direction, name;
    if (!(in >> direction >> name) || (direction != "down" && direction != "up")) return false;
    e.key = true;
    e.down = direction == "down";
    if (!KeyNamed(name, e.name)) return false;
  } else if (verb == "down" || verb == "up") {
    e.down = verb == "down";
    if (!(in >> e.pointer >> e.position.x >> e.position.y) || e.pointer < 0) return false;
  } else {
    return false;
  }
  std::string rest;
  return !(in >> rest);
}

}  // namespace

std::optional<InputScript> InputScript::Load(const std::string& path) {
  const std::optional<std::string> text = Files::Read(path);
  if (!text) {
    Log::Error("The input script " + path + " cannot be read");
    return std::nullopt;
  }
  return Parse(*text, path);
}

InputScript InputScript::Parse(const std::string& text, const std::string& what) {
  InputScript script;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    Event e;
    if (!ParseLine(line, e)) {
      Log::Warning(what + ":" + std::to_string(number) + ": not an input event, skipped: " + line);
      continue;
    }
    script.events.push_back(e);
  }
  std::stable_sort(script.events.begin(), script.events.end(),
                   [](const Event& a, const Event& b) { return a.frame < b.frame; });
  return script;
}

void InputScript::Apply(int frame, const Screen& screen, Input& input) {
  const Vec2 scale{float(screen.width) / kReferenceWidth, float(screen.height) / kReferenceHeight};
  for (; next < events.size() && events[next].frame <= frame; ++next) {
    const Event& e = events[next];
    if (e.key) {
      std::erase_if(keys, [&](const auto& k) { return k.first == e.name; });
      keys.push_back({e.name, e.down});
      continue;
    }
    std::erase_if(held, [&](const Pointer& p) { return p.id == e.pointer; });
    if (e.down)
      held.push_back(
          {e.pointer, {e.position.x * scale.x, (kReferenceHeight - e.position.y) * scale.y}, true});
  }
  input.SetPointers(held);
  for (const auto& [key, down] : keys) input.SetKey(key, down);
}

}  // namespace quobble
