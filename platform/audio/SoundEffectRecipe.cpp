#include "platform/audio/SoundEffectRecipe.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioContentCheck.h"
#include "platform/audio/AudioFormat.h"

namespace quobble {
namespace {

bool ReadNote(const nlohmann::json& in, SynthNote& note, std::string& error) {
  if (in.contains("note")) {
    if (!in["note"].is_string() || !NoteFrequency(in["note"], note.frequency))
      return error = "bad \"note\"", false;
  } else if (in.contains("freq") && in["freq"].is_number()) {
    note.frequency = in["freq"].get<float>();
  } else {
    return error = "a layer needs \"note\" or \"freq\"", false;
  }
  const auto number = [&](const char* key, float& out) {
    if (!in.contains(key)) return true;
    if (!in[key].is_number()) return false;
    out = in[key].get<float>();
    return true;
  };
  if (!number("freqEnd", note.frequencyEnd) || !number("start", note.start) ||
      !number("length", note.length))
    return error = "\"freqEnd\", \"start\" and \"length\" must be numbers", false;
  if (note.frequency <= 0.0f || note.length < 0.0f || note.length > 30.0f || note.start < 0.0f ||
      note.start > 30.0f)
    return error = "a layer's pitch or times are out of range", false;
  return true;
}

bool ReadRecipe(const std::string& name, const nlohmann::json& in, SoundEffectRecipe& recipe,
                std::string& error) {
  recipe.name = name;
  if (!in.is_object() || !in.contains("layers") || !in["layers"].is_array() || in["layers"].empty())
    return error = "needs a list of \"layers\"", false;
  for (const auto& layerJson : in["layers"]) {
    SoundEffectRecipe::Layer layer;
    if (!ReadPatch(layerJson, layer.patch, error) || !ReadNote(layerJson, layer.note, error))
      return false;
    recipe.layers.push_back(layer);
  }
  return true;
}

}  // namespace

float SoundEffectRecipe::Duration() const {
  float end = 0.0f;
  for (const Layer& l : layers) end = std::max(end, l.note.start + NoteDuration(l.patch, l.note));
  return end;
}

std::vector<SoundEffectRecipe> ReadSoundEffects(const nlohmann::json& in,
                                                std::vector<std::string>& errors) {
  std::vector<SoundEffectRecipe> recipes;
  std::string error;
  if (!AudioContentCheck::CheckEffectsFile(in, error)) {
    errors.push_back(error);
    return recipes;
  }
  for (const auto& [name, value] : in["effects"].items()) {
    SoundEffectRecipe recipe;
    if (AudioContentCheck::CheckEffect(value, error) && ReadRecipe(name, value, recipe, error) &&
        AudioContentCheck::CheckEffectLength(recipe, error))
      recipes.push_back(std::move(recipe));
    else
      errors.push_back(name + ": " + error);
  }
  if (!AudioContentCheck::CheckEffectsCost(recipes, error)) {
    errors.push_back(error + "; no effect of the file is made");
    recipes.clear();
  }
  return recipes;
}

std::vector<float> SoundEffectBuffer(const SoundEffectRecipe& recipe) {
  return std::vector<float>(std::size_t(std::ceil(recipe.Duration() * kAudioSampleRate)) + 1, 0.0f);
}

void AddSoundEffectLayer(const SoundEffectRecipe& recipe, std::size_t layer,
                         std::vector<float>& out) {
  assert(layer < recipe.layers.size());
  const SoundEffectRecipe::Layer& l = recipe.layers[layer];
  RenderNote(l.patch, l.note, out, false, std::uint32_t(kFirstLayerSeed + layer));
}

void NormaliseSoundEffect(std::vector<float>& samples) {
  float highest = 0.0f;
  for (float x : samples) highest = std::max(highest, std::fabs(x));
  if (highest > 1.0f)
    for (float& x : samples) x /= highest;
}

std::vector<float> RenderSoundEffect(const SoundEffectRecipe& recipe) {
  std::vector<float> out = SoundEffectBuffer(recipe);
  for (std::size_t layer = 0; layer < recipe.layers.size(); ++layer)
    AddSoundEffectLayer(recipe, layer, out);
  NormaliseSoundEffect(out);
  return out;
}

}  // namespace quobble
