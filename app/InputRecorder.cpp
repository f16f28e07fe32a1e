#include "app/InputRecorder.h"

#include <cmath>

#include "platform/Log.h"

namespace quobble {
namespace {

constexpr float kReferenceWidth = 2436.0f;
constexpr float kReferenceHeight = 1125.0f;
// bytes: an in-memory recording stops there (hours of play take far less).
constexpr std::size_t kMaxMemoryRecording = 8u << 20;

// The keys an input script can name, with their names.
constexpr std::pair<Key, const char*> kKeyNames[] = {
    {Key::Left, "left"},     {Key::Right, "right"}, {Key::A, "a"},         {Key::D, "d"},
    {Key::Escape, "escape"}, {Key::Space, "space"}, {Key::Enter, "enter"}, {Key::Back, "back"}};

// Shortest text that reads back as the same float.
std::string Number(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9g", double(value));
  return buffer;
}

std::string Position(Vec2 p) { return Number(p.x) + " " + Number(p.y); }

}  // namespace

std::unique_ptr<InputRecorder> InputRecorder::Open(const std::string& path,
                                                   const std::string& header, Screen startScreen) {
  std::FILE* out = nullptr;
  if (!path.empty()) {
    out = std::fopen(path.c_str(), "w");
    if (!out) {
      Log::Error("The input recording " + path + " cannot be created");
      return nullptr;
    }
  }
  std::unique_ptr<InputRecorder> recorder(new InputRecorder(out, startScreen));
  recorder->path = path;
  recorder->Write(-1, header);
  return recorder;
}

InputRecorder::InputRecorder(std::FILE* out, Screen startScreen)
    : file(out), width(startScreen.width), height(startScreen.height) {}

InputRecorder::~InputRecorder() {
  if (file) std::fclose(file);
}

// frame < 0: `event` is written as it is (comment lines).
void InputRecorder::Write(int frame, const std::string& event) {
  if (!file && text.size() > kMaxMemoryRecording) {
    if (!ended) Log::Warning("The input recording is full; it stops here");
    ended = true;
    return;
  }
  const std::string line = (frame < 0 ? "" : std::to_string(frame) + " ") + event + "\n";
  if (file)
    Check(std::fputs(line.c_str(), file) >= 0);
  else
    text += line;
  wrote = true;
}

// A recording that cannot be written completely (a full disk) says so once;
// the game plays on.
void InputRecorder::Check(bool written) {
  if (written || failed) return;
  failed = true;
  Log::Error("The input recording " + path + " could not be written completely");
}

void InputRecorder::Flush() {
  if (file) Check(std::fflush(file) == 0);
}

void InputRecorder::Record(int frame, const Input& input, const Screen& screen) {
  if (ended) return;
  RecordScreen(frame, screen);
  RecordKeys(frame, input);
  RecordPointers(frame, input, screen);
  RecordController(frame, input);
  if (input.wheel != 0.0f) Write(frame, "wheel " + Number(input.wheel));
  if (wrote) Flush();
  wrote = false;
}

void InputRecorder::RecordScreen(int frame, const Screen& screen) {
  if (screen.width == width && screen.height == height) return;
  width = screen.width;
  height = screen.height;
  Write(frame, "size " + std::to_string(width) + " " + std::to_string(height));
}

void InputRecorder::RecordKeys(int frame, const Input& input) {
  for (const auto& [key, name] : kKeyNames) {
    bool& was = keys[static_cast<std::size_t>(key)];
    if (input.KeyHeld(key) == was) continue;
    was = !was;
    Write(frame, std::string("key ") + (was ? "down " : "up ") + name);
  }
}

void InputRecorder::RecordPointers(int frame, const Input& input, const Screen& screen) {
  const float toX = kReferenceWidth / float(std::max(1, screen.width));
  const float toY = kReferenceHeight / float(std::max(1, screen.height));
  std::map<int, Vec2> now;
  for (const Pointer& p : input.Pointers())
    now[p.id] = {p.position.x * toX, kReferenceHeight - p.position.y * toY};
  for (const auto& [id, at] : pointers)
    if (!now.count(id)) Write(frame, "up " + std::to_string(id) + " " + Position(at));
  for (const auto& [id, at] : now) {
    const auto was = pointers.find(id);
    if (was == pointers.end())
      Write(frame, "down " + std::to_string(id) + " " + Position(at));
    else if (!(was->second == at))
      Write(frame, "move " + std::to_string(id) + " " + Position(at));
  }
  pointers = std::move(now);
}

void InputRecorder::RecordController(int frame, const Input& input) {
  const bool padNow[2] = {input.padLeft, input.padRight};
  const float triggerNow[2] = {input.leftTrigger, input.rightTrigger};
  for (int side = 0; side < 2; ++side) {
    const std::string name = side ? "right" : "left";
    if (padNow[side] != pad[side]) Write(frame, "pad " + name + (padNow[side] ? " down" : " up"));
    if (triggerNow[side] != trigger[side])
      Write(frame, "trigger " + name + " " + Number(triggerNow[side]));
    pad[side] = padNow[side];
    trigger[side] = triggerNow[side];
  }
}

void InputRecorder::WindowAway(int frame, bool away) {
  if (ended) return;
  Write(frame, away ? "pause" : "resume");
  Flush();
}

void InputRecorder::End(int frame) {
  if (ended) return;
  Write(frame, "end");
  ended = true;
  Flush();
}

}  // namespace quobble
