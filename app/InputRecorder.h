#pragma once
// Writes every input the game sees, frame by frame, as an input script (see
// InputScript): keys, pointers, the game controller, the mouse wheel, the
// window going away and coming back, and the screen's size. Played back with
// the same seed and options (`--input-script`, headless), it gives the same
// session: the game advances in fixed frames, so its input is all that varies.
//
// It records the state the game reads before each frame, whoever wrote it (the
// window, a script, the bot), so it serves every running mode. A file is
// written as it goes and flushed at every frame that added a line, so a crash
// keeps the input that led to it.

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "platform/Input.h"
#include "platform/Screen.h"

namespace quobble {

class InputRecorder {
 public:
  // Records into the file at `path` (none, with an error logged, when it
  // cannot be created), or into memory only when `path` is empty. `header`
  // opens the script as comment lines (how to play it back).
  static std::unique_ptr<InputRecorder> Open(const std::string& path, const std::string& header,
                                             Screen startScreen);
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // What changed since the last call, as the events of `frame`.
  void Record(int frame, const Input& input, const Screen& screen);
  // The window went away (the game paused) or came back, before `frame`.
  void WindowAway(int frame, bool away);
  // The session ends before `frame`; nothing is recorded after it.
  void End(int frame);
  // Everything recorded so far (kept for an in-memory recording only).
  const std::string& Text() const { return text; }

 private:
  InputRecorder(std::FILE* out, Screen startScreen);
  void Write(int frame, const std::string& event);
  void Check(bool written);
  void Flush();
  void RecordScreen(int frame, const Screen& screen);
  void RecordKeys(int frame, const Input& input);
  void RecordPointers(int frame, const Input& input, const Screen& screen);
  void RecordController(int frame, const Input& input);

  std::FILE* file = nullptr;  // null: in memory
  std::string path;           // of the file, for the log
  bool failed = false;        // a write or flush failed: said once
  std::string text;           // the in-memory recording
  bool wrote = false;         // a line since the last flush
  bool ended = false;
  // The state as last recorded.
  int width = 0;  // pixels
  int height = 0;
  std::array<bool, static_cast<std::size_t>(Key::Count)> keys{};
  std::map<int, Vec2> pointers;  // held, by id: reference canvas, origin top left
  bool pad[2] = {false, false};  // d-pad left, right
  float trigger[2] = {0.0f, 0.0f};
};

}  // namespace quobble
