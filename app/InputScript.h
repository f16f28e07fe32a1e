#pragma once
// Timed input read from a text file, for scenario tests, for driving the game
// from outside and for playing back a recorded session (see InputRecorder).
// One event per line:
//
//   <frame> down|up <pointer> <x> <y>   a pointer (0 the mouse, 1.. touches) at x, y
//                                       of the reference canvas 2436×1125 stretched
//                                       over the screen, origin top left
//   <frame> move <pointer> <x> <y>      a held pointer moves there
//   <frame> key down|up <name>          left right a d escape space enter, or
//                                       back (a game controller's back button)
//   <frame> pad left|right down|up      a game controller's d-pad
//   <frame> trigger left|right <v>      a controller's trigger, 0..1, held until changed
//   <frame> wheel <notches>             the mouse wheel turned in that frame only
//   <frame> pause | resume              the window went away or came back
//   <frame> size <width> <height>       the screen took that size (pixels)
//   <frame> end                         the session ended before this frame
//
// Frames count from 0, the first frame run; blank lines and lines starting
// with '#' are skipped. A line that cannot be read is skipped with a Warning
// naming it and showing its start (at most kExcerptBytes; a backslash and
// any byte but printable ASCII written as \xNN); after kMaxWarnings such
// lines one more Warning counts the rest. A file over Files::kMaxReadBytes,
// a FIFO or a device is refused unread, with the reason. Pointers stay where
// they went down (or last moved) until they go up; a frame's cost grows with
// the number held, not with its square.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Input.h"
#include "platform/Screen.h"

namespace quobble {

class InputScript {
 public:
  enum class Kind { Pointer, Move, Key, Pad, Trigger, Wheel, Pause, Resume, Size, End };

  struct Event {
    int frame = 0;
    Kind kind = Kind::Pointer;
    bool down = false;      // Pointer, Key, Pad
    int pointer = 0;        // Pointer, Move
    Vec2 position;          // Pointer, Move: reference canvas, origin top left
    Key name = Key::Space;  // Key
    bool right = false;     // Pad, Trigger: the right one
    float value = 0.0f;     // Trigger 0..1, Wheel notches
    int width = 0;          // Size, pixels
    int height = 0;
  };

  // What the window did in a frame, for the caller to carry out on the scene
  // in this order: pause, resume, or take a new screen size.
  struct WindowEvent {
    Kind kind = Kind::Pause;  // Pause, Resume or Size
    int width = 0;
    int height = 0;
  };

  static constexpr std::size_t kExcerptBytes = 60;  // of a line in its Warning
  static constexpr int kMaxWarnings = 20;           // lines named one by one

  // The script of a file; none (with a log line) when the file cannot be read.
  static std::optional<InputScript> Load(const std::string& path);
  static InputScript Parse(const std::string& text, const std::string& what);

  // Applies the events of `frame` and writes the held pointers, keys and
  // controller state into `input`. The window's events of the frame are in
  // WindowEvents() until the next call.
  void Apply(int frame, const Screen& screen, Input& input);
  const std::vector<WindowEvent>& WindowEvents() const { return window; }
  // The script's `end` has been reached: the session it records is over.
  bool Ended() const { return ended; }
  const std::vector<Event>& Events() const { return events; }

 private:
  void ApplyPointer(const Event& e, Vec2 scale);
  void ApplyController(const Event& e);
  void WriteInto(Input& input, float frameWheel);

  std::vector<Event> events;  // in file order, frames ascending
  std::size_t next = 0;
  std::map<std::uint64_t, Pointer> held;           // by press number: the order they went down
  std::unordered_map<int, std::uint64_t> pressOf;  // pointer id -> its press number
  std::uint64_t presses = 0;
  std::vector<Pointer> down;  // `held` as the input takes it, rebuilt when it changes
  bool heldChanged = false;
  std::vector<std::pair<Key, bool>> keys;  // keys the script has set
  // The controller state the script has set; none until it sets it.
  std::optional<bool> pad[2];       // d-pad left, right
  std::optional<float> trigger[2];  // left, right, 0..1
  std::vector<WindowEvent> window;  // the last applied frame's
  float wheel = 0.0f;               // notches of the last applied frame
  bool ended = false;
};

}  // namespace quobble
