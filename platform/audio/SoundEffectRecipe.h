#pragma once
// A synthesised sound effect: layers of patches, each one note with its own
// start, held length and pitch glide. Authored as JSON:
//
//   { "effects": { name: { "layers": [ { patch keys (SynthPatch.h),
//       "note": "C4" or "freq": Hz, "freqEnd": Hz (glide, optional),
//       "start": s, "length": s held } ] } } }

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/audio/SynthNote.h"
#include "platform/audio/SynthPatch.h"

namespace quobble {

struct SoundEffectRecipe {
  struct Layer {
    SynthPatch patch;
    SynthNote note;
  };
  std::string name;
  std::vector<Layer> layers;

  float Duration() const;
};

// Every effect that reads and keeps within the limits of AudioContentCheck;
// each one that does not gets a message in `errors`, and a file beyond them
// as a whole gives one message and no effect.
std::vector<SoundEffectRecipe> ReadSoundEffects(const nlohmann::json& in,
                                                std::vector<std::string>& errors);

// The effect, mono, its peak at most 1.
std::vector<float> RenderSoundEffect(const SoundEffectRecipe& recipe);

}  // namespace quobble
