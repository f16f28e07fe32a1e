#include "app/InputScript.h"

#include <algorithm>
#include <cmath>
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

constexpr char kHex[] = "0123456789abcdef";

// The start of a line as a Warning can show it: printable ASCII as it is,
// any other byte (and the backslash, so the excerpt reads one way) as \xNN,
// cut after kExcerptBytes bytes.
std::string Excerpt(const std::string& line) {
  std::string out;
  const std::size_t shown = std::min(line.size(), InputScript::kExcerptBytes);
  for (std::size_t i = 0; i < shown; ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out += char(c);
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    }
  }
  if (shown < line.size()) out += "... (" + std::to_string(line.size()) + " bytes)";
  return out;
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
    if (!std::isfinite(e.position.x) || !std::isfinite(e.position.y)) return false;
  } else {
    return false;
  }
  std::string rest;
  return !(in >> rest);
}

}  // namespace

std::optional<InputScript> InputScript::Load(const std::string& path) {
  std::string error;
  const std::optional<std::string> text =
      Files::Read(path, Files::kMaxReadBytes, &error, Files::Links::Follow);
  if (!text) {
    Log::Error("The input script " + path + " cannot be read: " + error);
    return std::nullopt;
  }
  return Parse(*text, path);
}

InputScript InputScript::Parse(const std::string& text, const std::string& what) {
  InputScript script;
  std::istringstream lines(text);
  std::string line;
  int skipped = 0;
  for (int number = 1; std::getline(lines, line); ++number) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    Event e;
    if (ParseLine(line, e)) {
      script.events.push_back(e);
    } else if (++skipped <= kMaxWarnings) {
      Log::Warning(what + ":" + std::to_string(number) +
                   ": not an input event, skipped: " + Excerpt(line));
    }
  }
  if (skipped > kMaxWarnings)
    Log::Warning(what + ": " + std::to_string(skipped - kMaxWarnings) +
                 " more lines that are not input events skipped (" + std::to_string(skipped) +
                 " in all)");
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
    Press(e, scale);
  }
  if (heldChanged) {
    down.clear();
    for (const auto& [press, pointer] : held) down.push_back(pointer);
  }
  heldChanged = false;
  input.SetPointers(down);
  for (const auto& [key, isDown] : keys) input.SetKey(key, isDown);
}

// A pointer's event: it lets go of where it was, and goes down at the end of
// the order when the event is a press. Logarithmic in the number held.
void InputScript::Press(const Event& e, Vec2 scale) {
  heldChanged = true;
  if (const auto it = pressOf.find(e.pointer); it != pressOf.end()) {
    held.erase(it->second);
    pressOf.erase(it);
  }
  if (!e.down) return;
  held[presses] = {
      e.pointer, {e.position.x * scale.x, (kReferenceHeight - e.position.y) * scale.y}, true};
  pressOf[e.pointer] = presses++;
}

}  // namespace quobble
