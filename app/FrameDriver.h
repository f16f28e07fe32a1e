#pragma once
// What acts on the game from outside before each frame, in every running mode:
// the bot (--autoplay), a script of timed input (--input-script) and the
// start of a run without a tap (--start).

#include <optional>

#include "app/AutoPlayer.h"
#include "app/InputScript.h"
#include "app/Options.h"

namespace quobble {

class Scene;

class FrameDriver {
 public:
  explicit FrameDriver(const Options& options);

  void BeforeFrame(Scene& scene);

 private:
  std::optional<AutoPlayer> bot;
  std::optional<InputScript> script;
  int frame = 0;              // frames driven so far
  bool startPending = false;  // --start: the first run still has to be started
};

}  // namespace quobble
