#pragma once
// One note of a patch, rendered a sample at a time: the synthesiser's voice
// with its oscillators, filter and control state, so a note can be rendered in
// pieces (a long loop synthesised a slice per frame) and still come out the
// same as in one go.

#include <cstddef>
#include <cstdint>

#include "platform/audio/Oscillator.h"
#include "platform/audio/SynthFilter.h"
#include "platform/audio/SynthNote.h"
#include "platform/audio/SynthPatch.h"

namespace quobble {

class NoteRenderer {
 public:
  // `patch` must outlive the renderer.
  NoteRenderer(const SynthPatch& patch, const SynthNote& note, std::uint32_t seed);

  // False for a note that makes no sound (no frequency): Count() is then 0.
  bool Sounds() const { return count > 0; }
  std::size_t First() const { return first; }  // sample where the note starts
  std::size_t Count() const { return count; }  // samples it lasts, release included
  std::size_t Done() const { return done; }    // samples rendered so far

  // The note's next sample; call at most Count() times.
  float Next();
  // Lets go of the note now: its release starts with the next sample, so it
  // ends sooner (a note already in its release goes on as it was).
  void Release();

 private:
  void UpdateControl(float t);

  const SynthPatch* patch;
  SynthNote note;
  float duration = 0.0f;  // s, release included
  std::size_t count = 0;
  std::size_t first = 0;
  std::size_t done = 0;
  Oscillator one;
  Oscillator two;
  SynthFilter filter;
  float drive = 1.0f;
  float driveNorm = 1.0f;
  float gain = 0.0f;
  // Pitch and tremolo, changed at control rate.
  float frequency = 0.0f;
  float frequency2 = 0.0f;
  float tremolo = 1.0f;
};

}  // namespace quobble
