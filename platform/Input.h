#pragma once
// What the player is holding, as the platform last polled it. Backends (the
// SDL window, tests, the bot) write it before each frame; the game reads it.
// The screen's size is in Scene::screen.

#include <array>
#include <vector>

#include "platform/Math.h"

namespace quobble {

// Keyboard keys, and Back: a game controller's back button, held while any
// controller's is down.
enum class Key { Left, Right, A, D, Escape, Space, Enter, F1, F11, Back, Count };

struct Pointer {
  int id = 0;     // mouse 0, touches from 1
  Vec2 position;  // pixels, origin bottom left
  bool held = false;
};

class Input {
 public:
  bool KeyHeld(Key key) const { return keys[Index(key)]; }
  void SetKey(Key key, bool held) { keys[Index(key)] = held; }

  // Pointers currently down (mouse button or touches).
  const std::vector<Pointer>& Pointers() const { return pointers; }
  void SetPointers(const std::vector<Pointer>& down) { pointers = down; }
  void ClearPointers() { pointers.clear(); }

  // Game controller: triggers 0..1, d-pad left and right.
  // Mouse wheel notches turned since the last poll (up or away positive).
  float wheel = 0.0f;
  float leftTrigger = 0.0f;
  float rightTrigger = 0.0f;
  bool padLeft = false;
  bool padRight = false;

 private:
  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
  std::array<bool, static_cast<std::size_t>(Key::Count)> keys{};
  std::vector<Pointer> pointers;
};

}  // namespace quobble
