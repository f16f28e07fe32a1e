#include "platform/audio/AudioContentCheck.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/JsonNumber.h"
#include "platform/audio/Score.h"
#include "platform/audio/SoundEffectRecipe.h"

namespace quobble {
namespace {

using nlohmann::json;
using Limits = AudioContentCheck;

bool Fail(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

const json* Find(const json& object, const char* key) {
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

std::string Count(std::size_t n) { return std::to_string(n); }

struct Range {
  const char* key;
  double min, max;
};

// The patch keys that are numbers, with the ranges the synthesiser is made
// for (a cutoff of 0 Hz swept to another turns the filter's numbers to NaN).
const Range kPatchRanges[] = {
    {"mix2", 0.0, 1.0},           {"detune2", -48.0, 48.0},      // semitones
    {"cutoff", 10.0, 24000.0},    {"cutoffEnd", 0.0, 24000.0},   // Hz
    {"resonance", 0.0, 1.0},      {"pitchDrop", -96.0, 96.0},    // semitones
    {"pitchDropTime", 0.0, 10.0},                                // s
    {"vibrato", -24.0, 24.0},     {"vibratoRate", 0.0, 1000.0},  // semitones, Hz
    {"tremolo", 0.0, 1.0},        {"tremoloRate", 0.0, 1000.0},  // Hz
    {"drive", 0.0, 16.0},         {"volume", 0.0, 16.0},         // linear
    {"attack", 0.0, 30.0},        {"decay", 0.0, 30.0},          // s
    {"sustain", 0.0, 1.0},        {"release", 0.0, 30.0},        // level, s
};

bool CheckNumbers(const json& object, const Range* begin, const Range* end, std::string& error) {
  for (const Range* r = begin; r != end; ++r)
    if (!JsonNumber::OptionalWithin(object, r->key, r->min, r->max))
      return Fail(error, std::string("\"") + r->key + "\" is not a number in " +
                             json(r->min).dump() + ".." + json(r->max).dump());
  return true;
}

// The names of an object's members are bounded, and there are at most `max` of them.
bool CheckMembers(const json& object, std::size_t max, const char* what, std::string& error) {
  if (object.size() > max) return Fail(error, std::string("more than ") + Count(max) + " " + what);
  for (const auto& [name, value] : object.items())
    if (name.size() > Limits::kMaxNameLength)
      return Fail(error, std::string("a name of ") + what + " is longer than " +
                             Count(Limits::kMaxNameLength) + " bytes");
  return true;
}

bool CheckGrid(const json& in, std::string& error) {
  const json* tempo = Find(in, "tempo");
  const json* beats = Find(in, "beatsPerBar");
  const json* steps = Find(in, "stepsPerBeat");
  if (!tempo || !JsonNumber::Within(*tempo, 20.0, 400.0))
    return Fail(error, "\"tempo\" is not a number in 20..400");
  if (!beats || !JsonNumber::WholeWithin(*beats, 1.0, 16.0) || !steps ||
      !JsonNumber::WholeWithin(*steps, 1.0, 16.0))
    return Fail(error, "\"beatsPerBar\" and \"stepsPerBeat\" must be whole numbers in 1..16");
  if (!JsonNumber::OptionalWithin(in, "gain", 0.0, 4.0))
    return Fail(error, "\"gain\" is not a number in 0..4");
  return true;
}

bool CheckInstruments(const json& in, std::string& error) {
  const json* instruments = Find(in, "instruments");
  if (!instruments || !instruments->is_object()) return true;  // the reader refuses it
  if (!CheckMembers(*instruments, Limits::kMaxInstruments, "instruments", error)) return false;
  for (const auto& [name, patch] : instruments->items())
    if (!AudioContentCheck::CheckPatch(patch, error)) return Fail(error, name + ": " + error);
  return true;
}

bool CheckPatterns(const json& in, std::string& error) {
  const json* patterns = Find(in, "patterns");
  if (!patterns || !patterns->is_object()) return true;  // the reader refuses it
  if (!CheckMembers(*patterns, Limits::kMaxPatterns, "patterns", error)) return false;
  for (const auto& [name, steps] : patterns->items())
    if (steps.is_string() && steps.get_ref<const std::string&>().size() > Limits::kMaxPatternText)
      return Fail(error, "pattern " + name + " is longer than " + Count(Limits::kMaxPatternText) +
                             " bytes");
  return true;
}

// The bars a track lasts, its repeats counted; entries the reader will refuse count one.
bool TrackBars(const json& bars, int& count, std::string& error) {
  if (bars.size() > Limits::kMaxBarEntries)
    return Fail(error, "a track has more than " + Count(Limits::kMaxBarEntries) + " bar entries");
  count = 0;
  for (const json& entry : bars) {
    std::string name;
    int repeat = 1;
    if (!entry.is_string() || entry.get_ref<const std::string&>().size() > Limits::kMaxNameLength ||
        !ReadBarEntry(entry.get<std::string>(), name, repeat))
      repeat = 1;
    count += repeat;
    if (count > Limits::kMaxBars)
      return Fail(error, "a track lasts more than " + std::to_string(Limits::kMaxBars) + " bars");
  }
  return true;
}

// The tracks of one section: at most kMaxTracks, each within its bars, the
// section within the loop's length; their steps are added to `steps`.
bool CheckSectionTracks(const json& in, const json& tracks, double& steps, std::string& error) {
  if (!tracks.is_array()) return true;  // the reader refuses it
  if (tracks.size() > Limits::kMaxTracks)
    return Fail(error, "more than " + Count(Limits::kMaxTracks) + " tracks");
  // The grid is checked: a bar has beatsPerBar beats of 60 / tempo seconds.
  const double beats = in["beatsPerBar"].get<double>();
  const double stepsPerBar = beats * in["stepsPerBeat"].get<double>();
  const double bar = beats * 60.0 / in["tempo"].get<double>();
  int longest = 0;
  for (const json& track : tracks) {
    const json* bars = track.is_object() ? Find(track, "bars") : nullptr;
    if (!bars || !bars->is_array()) continue;
    int count = 0;
    if (!TrackBars(*bars, count, error)) return false;
    longest = std::max(longest, count);
    steps += double(count) * stepsPerBar;
  }
  if (double(longest) * bar > Limits::kMaxLoopSeconds)
    return Fail(error, "a section lasts more than " + json(Limits::kMaxLoopSeconds).dump() + " s");
  return true;
}

// The score's sections (or its one list of tracks), and the steps of all of them.
bool CheckTracks(const json& in, std::string& error) {
  double steps = 0.0;
  const json* sections = Find(in, "sections");
  if (sections && sections->is_object()) {
    if (sections->size() > Limits::kMaxSections)
      return Fail(error, "more than " + Count(Limits::kMaxSections) + " sections");
    for (const auto& [name, section] : sections->items()) {
      const json* tracks = section.is_object() ? Find(section, "tracks") : nullptr;
      if (tracks && !CheckSectionTracks(in, *tracks, steps, error)) return false;
    }
  } else if (const json* tracks = Find(in, "tracks")) {
    if (!CheckSectionTracks(in, *tracks, steps, error)) return false;
  }
  if (steps > double(Limits::kMaxSteps))
    return Fail(error, "the tracks have more than " + Count(Limits::kMaxSteps) + " steps");
  return true;
}

const Range kLayerRanges[] = {
    {"freq", 0.0, 20000.0},  // Hz
    {"freqEnd", 0.0, 20000.0},
    {"start", 0.0, 30.0},  // s
    {"length", 0.0, 30.0},
};

// Seconds of sound a note of a patch makes, release included.
double Seconds(const SynthPatch& patch, const SynthNote& note) {
  return double(NoteDuration(patch, note));
}

}  // namespace

bool AudioContentCheck::CheckPatch(const json& patch, std::string& error) {
  if (!patch.is_object()) return Fail(error, "a patch is not an object");
  return CheckNumbers(patch, std::begin(kPatchRanges), std::end(kPatchRanges), error);
}

bool AudioContentCheck::CheckScore(const json& in, std::string& error) {
  if (!in.is_object()) return Fail(error, "the score is not an object");
  return CheckGrid(in, error) && CheckInstruments(in, error) && CheckPatterns(in, error) &&
         CheckTracks(in, error);
}

bool AudioContentCheck::CheckScoreCost(const Score& score, std::string& error) {
  double notes = 0.0;
  double tails = 0.0;
  for (const ScoreSection& section : score.sections) {
    const double length = double(score.BarSeconds()) * double(section.bars);
    for (const ScoreNote& n : section.notes) {
      const double seconds = Seconds(score.instruments[std::size_t(n.instrument)].patch, n.note);
      notes += seconds;
      if (double(n.note.start) + seconds > length) tails += seconds;
    }
  }
  if (notes > kMaxNoteSeconds)
    return Fail(error, "its notes sound for " + json(notes).dump() + " s, more than " +
                           json(kMaxNoteSeconds).dump());
  if (tails > kMaxTailSeconds)
    return Fail(error, "its notes ring on past the loop's end for " + json(tails).dump() +
                           " s, more than " + json(kMaxTailSeconds).dump());
  return true;
}

bool AudioContentCheck::CheckEffectsFile(const json& file, std::string& error) {
  const json* effects = file.is_object() ? Find(file, "effects") : nullptr;
  if (!effects || !effects->is_object()) return Fail(error, "the file has no \"effects\" object");
  return CheckMembers(*effects, kMaxEffects, "effects", error);
}

bool AudioContentCheck::CheckEffect(const json& effect, std::string& error) {
  const json* layers = effect.is_object() ? Find(effect, "layers") : nullptr;
  if (!layers || !layers->is_array() || layers->empty())
    return Fail(error, "needs a list of \"layers\"");
  if (layers->size() > kMaxLayers) return Fail(error, "more than " + Count(kMaxLayers) + " layers");
  for (const json& layer : *layers)
    if (!CheckPatch(layer, error) ||
        !CheckNumbers(layer, std::begin(kLayerRanges), std::end(kLayerRanges), error))
      return false;
  return true;
}

bool AudioContentCheck::CheckEffectLength(const SoundEffectRecipe& effect, std::string& error) {
  if (double(effect.Duration()) <= kMaxEffectSeconds) return true;
  return Fail(error, "it lasts " + json(effect.Duration()).dump() + " s, more than " +
                         json(kMaxEffectSeconds).dump());
}

bool AudioContentCheck::CheckEffectsCost(const std::vector<SoundEffectRecipe>& effects,
                                         std::string& error) {
  double total = 0.0;
  for (const SoundEffectRecipe& effect : effects)
    for (const SoundEffectRecipe::Layer& layer : effect.layers)
      total += Seconds(layer.patch, layer.note);
  if (total > kMaxEffectLayerSeconds)
    return Fail(error, "its layers sound for " + json(total).dump() + " s, more than " +
                           json(kMaxEffectLayerSeconds).dump());
  return true;
}

}  // namespace quobble
