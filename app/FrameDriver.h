#pragma once
// What acts on the game from outside before each frame, in every running mode:
// the bot (--autoplay) and the start of a run without a tap (--start).

#include <optional>

#include "app/AutoPlayer.h"
#include "app/Options.h"

namespace quobble {

class Scene;

class FrameDriver {
 public:
  explicit FrameDriver(const Options& options);

  void BeforeFrame(Scene& scene);

 private:
  std::optional<AutoPlayer> bot;
  bool startPending = false;  // --start: the first run still has to be started
};

}  // namespace quobble
