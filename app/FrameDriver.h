#pragma once
// What acts on the game from outside before each frame, in every running mode:
// the bot (--autoplay), a script of timed input (--input-script), the start
// of a run without a tap (--start), and the recording of it all
// (--record-input).

#include <memory>
#include <optional>
#include <string>

#include "app/AutoPlayer.h"
#include "app/InputRecorder.h"
#include "app/InputScript.h"
#include "app/Options.h"

namespace quobble {

class Scene;

class FrameDriver {
 public:
  explicit FrameDriver(const Options& options);
  // A recording ends where the session did.
  ~FrameDriver();
  FrameDriver(const FrameDriver&) = delete;
  FrameDriver& operator=(const FrameDriver&) = delete;

  void BeforeFrame(Scene& scene);
  // The window went away (the scene was paused) or came back.
  void WindowAway(bool away);
  // The script played has reached its end: the session it recorded is over.
  bool Ended() const { return script && script->Ended(); }

  // Starts recording the input into memory (the page's recorder), from the
  // next frame; a recording under way is replaced.
  void StartRecording(const Scene& scene);
  // The recording so far, ended at the current frame; empty if none.
  std::string StopRecording();

 private:
  void ApplyWindowEvents(Scene& scene);

  Options options;
  std::optional<AutoPlayer> bot;
  std::optional<InputScript> script;
  std::unique_ptr<InputRecorder> recorder;
  int frame = 0;              // frames driven so far
  bool startPending = false;  // --start: the first run still has to be started
};

// The options a recording is played back with, as a comment line: the same
// seed, screen and switches, with its own file as the input script.
std::string ReplayHeader(const Options& options);

}  // namespace quobble
