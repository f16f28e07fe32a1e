#include "app/GameClock.h"

#include <algorithm>
#include <cmath>

namespace quobble {
namespace {

// Display frame times are rounded floats: a frame time within a millionth of
// a second of a whole number of game frames counts as that number.
constexpr double kTolerance = 1e-6;  // s

}  // namespace

int GameClock::Advance(float dt) {
  const double frame = double(kGameFrame);
  owed += std::max(0.0, double(dt));
  int frames = int(std::floor((owed + kTolerance) / frame));
  owed = std::max(0.0, owed - frames * frame);
  if (frames > kMaxFramesPerDisplayFrame) {
    frames = kMaxFramesPerDisplayFrame;
    owed = 0.0;
  }
  return frames;
}

}  // namespace quobble
