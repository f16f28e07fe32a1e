#pragma once
// Renders one note of a patch into a mono buffer: the synthesiser's one
// voice (see NoteRenderer). Offline (at load time), not on the audio thread.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio/SynthPatch.h"

namespace quobble {

struct SynthNote {
  float frequency = 440.0f;   // Hz at the start
  float frequencyEnd = 0.0f;  // Hz at the end of the held time (exponential glide); 0 = none
  float start = 0.0f;         // s into the buffer
  float length = 0.25f;       // s held; the release follows
  float velocity = 1.0f;      // 0..1
};

// The note's whole duration: held time plus release, in seconds.
float NoteDuration(const SynthPatch& patch, const SynthNote& note);

// Adds the note into `out`. With `wrap`, samples past the end wrap around to
// the start (a loop's tail rings into its beginning); otherwise they are cut.
void RenderNote(const SynthPatch& patch, const SynthNote& note, std::vector<float>& out, bool wrap,
                std::uint32_t seed);

}  // namespace quobble
