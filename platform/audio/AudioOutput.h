#pragma once
// Where the mix goes. A backend pulls frames from its source, on its own
// thread (a device) or in step with the game's frames (offline outputs).
//
// A backend provides:
// - Start(source): begin pulling; false if the output cannot be opened;
// - Stop(): stop pulling; after it returns the source is not called again;
// - Advance(seconds): called once per game frame with the frame's real time;
//   outputs that run in step with the frames render that much there;
// - Whole(): false once the output lost part of the mix it was given (a file
//   that could not be written completely); known for certain after Stop();
// - BuildsUpLead(): true for a real-time output that starts with a short lead
//   of its own and grows it over the first frames (the page's): the music is
//   then made ahead the same way, so the first frame does not synthesise the
//   whole lead at once. Outputs in step with the frames keep false: the same
//   frames then give the same music.

namespace quobble {

class AudioSource {
 public:
  virtual ~AudioSource() = default;
  // Applies pending commands and writes `frames` interleaved stereo frames.
  virtual void Render(float* out, int frames) = 0;
  // Applies pending commands without mixing: for outputs that play nothing.
  virtual void Drain() = 0;
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual bool Start(AudioSource& source) = 0;
  virtual void Stop() = 0;
  virtual void Advance(float /*seconds*/) {}
  virtual bool Whole() const { return true; }
  virtual bool BuildsUpLead() const { return false; }
};

}  // namespace quobble
