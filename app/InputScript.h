#pragma once
// Timed input read from a text file, for scenario tests and for driving the
// game from outside. One event per line:
//
//   <frame> down|up <pointer> <x> <y>   a pointer (0 the mouse, 1.. touches) at x, y
//                                       of the reference canvas 2436×1125 stretched
//                                       over the screen, origin top left
//   <frame> key down|up <name>          left right a d escape space enter, or
//                                       back (a game controller's back button)
//
// Frames count from 0, the first frame run; blank lines and lines starting
// with '#' are skipped. A line that cannot be read is skipped with a Warning
// naming it and showing its start (at most kExcerptBytes; a backslash and
// any byte but printable ASCII written as \xNN); after kMaxWarnings such
// lines one more Warning counts the rest. A file over Files::kMaxReadBytes,
// a FIFO or a device is refused unread, with the reason. Pointers stay where
// they went down until they go up; a frame's cost grows with the number
// held, not with its square.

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
  struct Event {
    int frame = 0;
    bool key = false;
    bool down = false;
    int pointer = 0;
    Vec2 position;  // reference canvas, origin top left
    Key name = Key::Space;
  };

  static constexpr std::size_t kExcerptBytes = 60;  // of a line in its Warning
  static constexpr int kMaxWarnings = 20;           // lines named one by one

  // The script of a file; none (with a log line) when the file cannot be read.
  static std::optional<InputScript> Load(const std::string& path);
  static InputScript Parse(const std::string& text, const std::string& what);

  // Applies the events of `frame` and writes the held pointers and keys into `input`.
  void Apply(int frame, const Screen& screen, Input& input);
  const std::vector<Event>& Events() const { return events; }

 private:
  void Press(const Event& e, Vec2 scale);

  std::vector<Event> events;  // in file order, frames ascending
  std::size_t next = 0;
  std::map<std::uint64_t, Pointer> held;           // by press number: the order they went down
  std::unordered_map<int, std::uint64_t> pressOf;  // pointer id -> its press number
  std::uint64_t presses = 0;
  std::vector<Pointer> down;  // `held` as the input takes it, rebuilt when it changes
  bool heldChanged = false;
  std::vector<std::pair<Key, bool>> keys;  // keys the script has set
};

}  // namespace quobble
