#include "platform/audio/SynthPatch.h"

#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

namespace quobble {
namespace {

struct Name {
  const char* text;
  int value;
};

const Name kWaves[] = {{"sine", int(Waveform::Sine)},
                       {"square", int(Waveform::Square)},
                       {"saw", int(Waveform::Saw)},
                       {"triangle", int(Waveform::Triangle)},
                       {"noise", int(Waveform::Noise)}};
const Name kFilters[] = {{"none", int(FilterMode::None)},
                         {"lowpass", int(FilterMode::LowPass)},
                         {"highpass", int(FilterMode::HighPass)},
                         {"bandpass", int(FilterMode::BandPass)}};

template <typename E, std::size_t N>
bool ReadName(const nlohmann::json& in, const char* key, const Name (&names)[N], E& out,
              std::string& error) {
  if (!in.contains(key)) return true;
  if (in[key].is_string())
    for (const Name& n : names)
      if (in[key].get<std::string>() == n.text) {
        out = static_cast<E>(n.value);
        return true;
      }
  error = std::string("bad value of \"") + key + "\"";
  return false;
}

struct Number {
  const char* key;
  float SynthPatch::*field;
};

const Number kNumbers[] = {
    {"mix2", &SynthPatch::mix2},
    {"detune2", &SynthPatch::detune2},
    {"cutoff", &SynthPatch::cutoff},
    {"cutoffEnd", &SynthPatch::cutoffEnd},
    {"resonance", &SynthPatch::resonance},
    {"pitchDrop", &SynthPatch::pitchDrop},
    {"pitchDropTime", &SynthPatch::pitchDropTime},
    {"vibrato", &SynthPatch::vibrato},
    {"vibratoRate", &SynthPatch::vibratoRate},
    {"tremolo", &SynthPatch::tremolo},
    {"tremoloRate", &SynthPatch::tremoloRate},
    {"drive", &SynthPatch::drive},
    {"volume", &SynthPatch::volume},
};

bool ReadFloat(const nlohmann::json& in, const char* key, float& out, std::string& error) {
  if (!in.contains(key)) return true;
  if (!in[key].is_number()) {
    error = std::string("\"") + key + "\" is not a number";
    return false;
  }
  out = in[key].get<float>();
  return true;
}

}  // namespace

bool ReadPatch(const nlohmann::json& in, SynthPatch& p, std::string& error) {
  if (!in.is_object()) {
    error = "a patch is not an object";
    return false;
  }
  if (!ReadName(in, "wave", kWaves, p.wave, error) ||
      !ReadName(in, "wave2", kWaves, p.wave2, error) ||
      !ReadName(in, "filter", kFilters, p.filter, error))
    return false;
  for (const Number& n : kNumbers)
    if (!ReadFloat(in, n.key, p.*(n.field), error)) return false;
  return ReadFloat(in, "attack", p.envelope.attack, error) &&
         ReadFloat(in, "decay", p.envelope.decay, error) &&
         ReadFloat(in, "sustain", p.envelope.sustain, error) &&
         ReadFloat(in, "release", p.envelope.release, error);
}

bool NoteFrequency(const std::string& name, float& hz) {
  constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2) return false;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return false;
  int semitone = kSemitone[letter - 'A'];
  std::size_t i = 1;
  if (name[i] == '#')
    semitone += 1, ++i;
  else if (name[i] == 'b')
    semitone -= 1, ++i;
  if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  const int octave = name[i] - '0';
  const int midi = 12 * (octave + 1) + semitone;
  hz = 440.0f * std::pow(2.0f, float(midi - 69) / 12.0f);
  return true;
}

}  // namespace quobble
