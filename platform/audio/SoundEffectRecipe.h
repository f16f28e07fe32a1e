#pragma once
// A synthesised sound effect: layers of patches, each one note with its own
// start, held length and pitch glide. Authored as JSON:
//
//   { "effects": { name: { "layers": [ { patch keys (SynthPatch.h),
//       "note": "C4" or "freq": Hz, "freqEnd": Hz (glide, optional),
//       "start": s, "length": s held } ] } } }

#include <cstddef>
#include <cstdint>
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

// The same in steps, for work spread over frames: the effect's length of
// silence, each layer (0..layers-1) added to it in that order (the sum is
// the same to the bit only so), then its peak brought down to at most 1. Each layer's noise has a
// seed of its own (kFirstLayerSeed + its index).
constexpr std::uint32_t kFirstLayerSeed = 7;
std::vector<float> SoundEffectBuffer(const SoundEffectRecipe& recipe);
void AddSoundEffectLayer(const SoundEffectRecipe& recipe, std::size_t layer,
                         std::vector<float>& out);
void NormaliseSoundEffect(std::vector<float>& samples);

}  // namespace quobble
