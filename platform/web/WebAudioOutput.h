#pragma once
// Browser backend of the audio output (web). Implements:
// - the page's audio context, made before the device opens (at the mix's
//   48 kHz where the browser allows it, so no resampling is needed), which the
//   device then plays through; the page resumes it on the first touch, click
//   or key and suspends it while hidden (web/shell/page.js);
// - the way the mix reaches the speakers: an AudioWorklet where the browser
//   has one (web/shell/quobble-pre.js): each frame the game renders the mix
//   up to kLead ahead of the context's clock and posts it through the
//   worklet node's message port into the queue the worklet plays from (no
//   shared memory, so no cross-origin isolation); a stall of the page longer
//   than the lead plays silence, and the mix then starts afresh at the clock.
//   Whenever the mix starts reaching the worklet (the first frame, the first
//   touch) the lead builds up from two chunks (21 ms, a 60 Hz frame and some)
//   by a chunk a frame: the whole lead at once was a tenth of a second of
//   music to synthesise in one frame, at a phone's speed longer than drawing
//   the frame (a slower page may hear short silences while it builds).
//   Without worklets (or when the worklet cannot load), the device: another
//   output (SDL's Web Audio driver, a ScriptProcessorNode) pulling the mix on
//   the page's main thread between animation frames;
// - while the context is not running (before the first touch, or hidden), the
//   mix is rendered in step with the game's frames and dropped, so voices end
//   on time and no burst of old sounds plays once it runs.
// A browser without Web Audio, or one that refuses the context, leaves the
// game silent: Start fails with one log line, and the caller keeps the null
// output.

#include <array>
#include <memory>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/AudioOutput.h"

namespace quobble {

// The page's audio context: none, or the browser's state of it.
enum class WebAudioState { None, Suspended, Running, Closed, Interrupted };
// How the mix reaches the context.
enum class WebAudioPath { None, Worklet, ScriptProcessor };

class WebAudioOutput final : public AudioOutput {
 public:
  explicit WebAudioOutput(std::unique_ptr<AudioOutput> device);
  ~WebAudioOutput() override { Stop(); }
  WebAudioOutput(const WebAudioOutput&) = delete;
  WebAudioOutput& operator=(const WebAudioOutput&) = delete;

  bool Start(AudioSource& source) override;
  void Stop() override;
  void Advance(float seconds) override;

  // The page's audio context as the browser reports it; None without one.
  static WebAudioState ContextState();
  // "none", "suspended", "running", "closed" or "interrupted".
  static const char* StateName(WebAudioState state);
  WebAudioPath Path() const { return path; }

 private:
  static constexpr int kChunk = 512;       // frames rendered at a time
  static constexpr float kLead = 0.1f;     // s of mix posted ahead of the context's clock
  static constexpr int kMostAhead = 9600;  // frames posted in one game frame at most
  // Chunks in kLead, rounded up: the frames the lead takes to build up.
  static constexpr int kLeadChunks = int(kLead * kAudioSampleRate / kChunk) + 1;

  void StartDevice();
  void Feed();
  void Drop(float seconds);

  std::unique_ptr<AudioOutput> device;
  AudioSource* source = nullptr;
  WebAudioPath path = WebAudioPath::None;
  double owed = 0.0;  // frames of game time not yet rendered while not running
  int feeds = 0;      // frames in a row that fed the worklet, up to kLeadChunks
  std::array<float, kChunk * kAudioChannels> chunk{};
};

}  // namespace quobble
