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
constexpr int kMaxScreenSide = 16384;  // pixels, as the --size option allows

using Kind = InputScript::Kind;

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

bool ReadDirection(std::istream& in, bool& down) {
  std::string direction;
  if (!(in >> direction) || (direction != "down" && direction != "up")) return false;
  down = direction == "down";
  return true;
}

bool ReadSide(std::istream& in, bool& right) {
  std::string side;
  if (!(in >> side) || (side != "left" && side != "right")) return false;
  right = side == "right";
  return true;
}

bool ReadPointer(std::istream& in, InputScript::Event& e) {
  return (in >> e.pointer >> e.position.x >> e.position.y) && e.pointer >= 0 &&
         std::isfinite(e.position.x) && std::isfinite(e.position.y);
}

// The verb's arguments; false when they are not of its form.
bool ParseVerb(const std::string& verb, std::istream& in, InputScript::Event& e) {
  if (verb == "key") {
    std::string name;
    e.kind = Kind::Key;
    return ReadDirection(in, e.down) && (in >> name) && KeyNamed(name, e.name);
  }
  if (verb == "down" || verb == "up") {
    e.kind = Kind::Pointer;
    e.down = verb == "down";
    return ReadPointer(in, e);
  }
  if (verb == "move") {
    e.kind = Kind::Move;
    return ReadPointer(in, e);
  }
  if (verb == "pad") {
    e.kind = Kind::Pad;
    return ReadSide(in, e.right) && ReadDirection(in, e.down);
  }
  if (verb == "trigger") {
    e.kind = Kind::Trigger;
    return ReadSide(in, e.right) && (in >> e.value) && e.value >= 0.0f && e.value <= 1.0f;
  }
  if (verb == "wheel") {
    e.kind = Kind::Wheel;
    return (in >> e.value) && std::isfinite(e.value);
  }
  if (verb == "size") {
    e.kind = Kind::Size;
    return (in >> e.width >> e.height) && e.width > 0 && e.height > 0 &&
           e.width <= kMaxScreenSide && e.height <= kMaxScreenSide;
  }
  const std::pair<const char*, Kind> bare[] = {
      {"pause", Kind::Pause}, {"resume", Kind::Resume}, {"end", Kind::End}};
  for (const auto& [name, kind] : bare)
    if (verb == name) {
      e.kind = kind;
      return true;
    }
  return false;
}

bool ParseLine(const std::string& line, InputScript::Event& e) {
  std::istringstream in(line);
  std::string verb;
  if (!(in >> e.frame >> verb) || e.frame < 0) return false;
  if (!ParseVerb(verb, in, e)) return false;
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

// A pointer's event, found by its id: logarithmic in the number held. A
// press or a release lets go of where the pointer was; a press goes down at
// the end of the order.
void InputScript::ApplyPointer(const Event& e, Vec2 scale) {
  const Vec2 at{e.position.x * scale.x, (kReferenceHeight - e.position.y) * scale.y};
  const auto found = pressOf.find(e.pointer);
  if (e.kind == Kind::Move) {
    if (found == pressOf.end()) return;  // a pointer that is up cannot move
    held[found->second].position = at;
    heldChanged = true;
    return;
  }
  heldChanged = true;
  if (found != pressOf.end()) {
    held.erase(found->second);
    pressOf.erase(found);
  }
  if (!e.down) return;
  held[presses] = {e.pointer, at, true};
  pressOf[e.pointer] = presses++;
}

void InputScript::ApplyController(const Event& e) {
  if (e.kind == Kind::Pad) pad[e.right] = e.down;
  if (e.kind == Kind::Trigger) trigger[e.right] = e.value;
}

void InputScript::WriteInto(Input& input, float frameWheel) {
  if (heldChanged) {
    down.clear();
    for (const auto& [press, pointer] : held) down.push_back(pointer);
  }
  heldChanged = false;
  input.SetPointers(down);
  for (const auto& [key, isDown] : keys) input.SetKey(key, isDown);
  if (pad[0]) input.padLeft = *pad[0];
  if (pad[1]) input.padRight = *pad[1];
  if (trigger[0]) input.leftTrigger = *trigger[0];
  if (trigger[1]) input.rightTrigger = *trigger[1];
  // The wheel turns for one frame: the frame after a turn sets it back to rest.
  if (frameWheel != 0.0f || wheel != 0.0f) input.wheel = frameWheel;
  wheel = frameWheel;
}

void InputScript::Apply(int frame, const Screen& screen, Input& input) {
  Vec2 scale{float(screen.width) / kReferenceWidth, float(screen.height) / kReferenceHeight};
  window.clear();
  float frameWheel = 0.0f;
  for (; next < events.size() && events[next].frame <= frame; ++next) {
    const Event& e = events[next];
    switch (e.kind) {
      case Kind::Key:
        std::erase_if(keys, [&](const auto& k) { return k.first == e.name; });
        keys.push_back({e.name, e.down});
        break;
      case Kind::Pointer:
      case Kind::Move: ApplyPointer(e, scale); break;
      case Kind::Pad:
      case Kind::Trigger: ApplyController(e); break;
      case Kind::Wheel: frameWheel += e.value; break;
      case Kind::Size:
        // Pointers later in the frame stand on the new screen.
        scale = {float(e.width) / kReferenceWidth, float(e.height) / kReferenceHeight};
        window.push_back({e.kind, e.width, e.height});
        break;
      case Kind::Pause:
      case Kind::Resume: window.push_back({e.kind, 0, 0}); break;
      case Kind::End: ended = true; break;
    }
  }
  WriteInto(input, frameWheel);
}

}  // namespace quobble
