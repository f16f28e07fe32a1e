#pragma once
// Turns the display's frame times into game frames of a fixed 1/60 s, so the
// game plays the same at every display rate: at 30 Hz a display frame brings
// two game frames, at 144 Hz most bring none or one. Time the display has not
// yet been given as a game frame carries over to the next display frame.

namespace quobble {

class GameClock {
 public:
  static constexpr float kGameFrame = 1.0f / 60.0f;  // s
  // A longer stall (a dragged window, a debugger) is caught up at most this far.
  static constexpr int kMaxFramesPerDisplayFrame = 6;

  // The number of game frames a display frame of dt seconds brings.
  int Advance(float dt);
  // How far the display has run into the next game frame, 0..1.
  float Fraction() const { return float(owed / double(kGameFrame)); }

 private:
  double owed = 0.0;  // s of display time not yet played, 0 .. one game frame
};

}  // namespace quobble
