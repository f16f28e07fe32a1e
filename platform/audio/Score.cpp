#include "platform/audio/Score.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/audio/AudioContentCheck.h"

namespace quobble {

bool ReadBarEntry(const std::string& entry, std::string& name, int& repeat) {
  const auto star = entry.find('*');
  name = entry.substr(0, star);
  repeat = 1;
  if (star == std::string::npos) return true;
  try {
    repeat = std::stoi(entry.substr(star + 1));
  } catch (...) {
    return false;
  }
  return repeat > 0 && repeat < 1000;
}

namespace {

using Patterns = std::map<std::string, std::vector<std::string>>;

std::vector<std::string> Steps(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> steps;
  std::string token;
  while (in >> token)
    if (token != "|") steps.push_back(token);
  return steps;
}

// "pan" and "reverb": where the instrument sits in the field and the room.
bool ReadPlace(const nlohmann::json& in, Score::Instrument& instrument, std::string& error) {
  const auto number = [&](const char* key, float low, float high, float& out) {
    if (!in.contains(key)) return true;
    if (!in[key].is_number() || in[key].get<float>() < low || in[key].get<float>() > high)
      return error = std::string("\"") + key + "\" out of range", false;
    out = in[key].get<float>();
    return true;
  };
  return number("pan", -1.0f, 1.0f, instrument.pan) &&
         number("reverb", 0.0f, 1.0f, instrument.reverb);
}

bool ReadInstruments(const nlohmann::json& in, Score& score, std::string& error) {
  if (!in.is_object()) return error = "\"instruments\" is not an object", false;
  for (const auto& [name, value] : in.items()) {
    Score::Instrument instrument{name, {}, 261.63f};
    if (!ReadPatch(value, instrument.patch, error)) return error = name + ": " + error, false;
    if (value.contains("pitch") &&
        !(value["pitch"].is_string() && NoteFrequency(value["pitch"], instrument.pitch)))
      return error = name + ": bad \"pitch\"", false;
    if (!ReadPlace(value, instrument, error)) return error = name + ": " + error, false;
    score.instruments.push_back(instrument);
  }
  return true;
}

bool ReadPatterns(const nlohmann::json& in, int stepsPerBar, Patterns& patterns,
                  std::string& error) {
  if (!in.is_object()) return error = "\"patterns\" is not an object", false;
  for (const auto& [name, value] : in.items()) {
    if (!value.is_string()) return error = "pattern " + name + " is not text", false;
    std::vector<std::string> steps = Steps(value.get<std::string>());
    if (int(steps.size()) != stepsPerBar)
      return error = "pattern " + name + " has " + std::to_string(steps.size()) + " steps, not " +
                     std::to_string(stepsPerBar),
             false;
    patterns[name] = std::move(steps);
  }
  patterns["rest"] = std::vector<std::string>(std::size_t(stepsPerBar), ".");
  return true;
}

// Turns the steps of one track, bar after bar, into notes.
class TrackWriter {
 public:
  TrackWriter(const Score& grid, ScoreSection& target, int instrumentIndex, int trackIntensity)
      : score(grid), section(target), instrument(instrumentIndex), intensity(trackIntensity) {}

  bool Step(const std::string& token, std::string& error) {
    const float at = float(step++) * score.StepSeconds();
    if (token == "-") {
      if (open) open->note.length += score.StepSeconds();
      return true;
    }
    Close();
    if (token == ".") return true;
    float hz = score.instruments[std::size_t(instrument)].pitch;
    float velocity = 1.0f;
    if (token == "o")
      velocity = 0.6f;
    else if (token != "x" && !NoteFrequency(token, hz))
      return error = "unknown step \"" + token + "\"", false;
    pending =
        ScoreNote{instrument, intensity, SynthNote{hz, 0.0f, at, score.StepSeconds(), velocity}};
    open = &pending;
    return true;
  }

  void Close() {
    if (open) section.notes.push_back(*open);
    open = nullptr;
  }

  int Steps() const { return step; }

 private:
  const Score& score;
  ScoreSection& section;
  int instrument;
  int intensity;
  int step = 0;
  ScoreNote pending;
  ScoreNote* open = nullptr;
};

int FindInstrument(const Score& score, const std::string& name) {
  for (std::size_t i = 0; i < score.instruments.size(); ++i)
    if (score.instruments[i].name == name) return int(i);
  return -1;
}

bool ReadTrack(const nlohmann::json& track, const Patterns& patterns, const Score& score,
               ScoreSection& section, std::string& error) {
  if (!track.is_object() || !track.contains("instrument") || !track["instrument"].is_string() ||
      !track.contains("bars") || !track["bars"].is_array())
    return error = "a track needs \"instrument\" and \"bars\"", false;
  const int instrument = FindInstrument(score, track["instrument"]);
  if (instrument < 0) return error = "unknown instrument " + track["instrument"].dump(), false;
  int intensity = 0;
  if (track.contains("intensity")) {
    if (!track["intensity"].is_number_integer() || track["intensity"].get<int>() < 0 ||
        track["intensity"].get<int>() > Score::kMaxIntensity)
      return error =
                 "\"intensity\" must be a whole number 0.." + std::to_string(Score::kMaxIntensity),
             false;
    intensity = track["intensity"].get<int>();
  }
  TrackWriter writer(score, section, instrument, intensity);
  for (const auto& entry : track["bars"]) {
    std::string name;
    int repeat = 1;
    if (!entry.is_string() || !ReadBarEntry(entry, name, repeat) || !patterns.count(name))
      return error = "unknown bar " + entry.dump(), false;
    for (int r = 0; r < repeat; ++r)
      for (const std::string& token : patterns.at(name))
        if (!writer.Step(token, error)) return error = name + ": " + error, false;
  }
  writer.Close();
  section.bars = std::max(section.bars, writer.Steps() / (score.stepsPerBeat * score.beatsPerBar));
  return true;
}

bool ReadTracks(const nlohmann::json& tracks, const Patterns& patterns, const Score& score,
                ScoreSection& section, std::string& error) {
  if (!tracks.is_array()) return error = "\"tracks\" is not a list", false;
  for (const auto& track : tracks)
    if (!ReadTrack(track, patterns, score, section, error)) return false;
  if (section.bars == 0) return error = "no bars", false;
  return true;
}

// "sections", each with its tracks, then every "then" resolved to an index;
// or the old single "tracks" as one looping section.
bool ReadSections(const nlohmann::json& in, const Patterns& patterns, Score& score,
                  std::string& error) {
  if (!in.contains("sections")) {
    ScoreSection main{"main", {}, 0, 0};
    if (!ReadTracks(in.value("tracks", nlohmann::json()), patterns, score, main, error))
      return error = "the score: " + error, false;
    score.sections.push_back(std::move(main));
    return true;
  }
  if (!in["sections"].is_object() || in["sections"].empty())
    return error = "\"sections\" is not an object of sections", false;
  for (const auto& [name, value] : in["sections"].items()) {
    ScoreSection section{name, {}, 0, -1};
    if (!value.is_object() ||
        !ReadTracks(value.value("tracks", nlohmann::json()), patterns, score, section, error))
      return error = "section " + name + ": " + (error.empty() ? "not an object" : error), false;
    score.sections.push_back(std::move(section));
  }
  std::size_t index = 0;
  for (const auto& [name, value] : in["sections"].items()) {
    if (value.contains("then") && !value["then"].is_string())
      return error = "section " + name + ": \"then\" is not a name", false;
    const std::string then = value.value("then", name);
    ScoreSection& section = score.sections[index++];
    section.then = score.FindSection(then);
    if (section.then < 0) return error = "section " + name + ": unknown \"then\" " + then, false;
  }
  return true;
}

bool ReadGrid(const nlohmann::json& in, Score& s, std::string& error) {
  const auto number = [&](const char* key) { return in.contains(key) && in[key].is_number(); };
  if (!number("tempo") || !number("beatsPerBar") || !number("stepsPerBeat"))
    return error = "\"tempo\", \"beatsPerBar\" and \"stepsPerBeat\" must be numbers", false;
  s.tempo = in["tempo"].get<float>();
  s.beatsPerBar = in["beatsPerBar"].get<int>();
  s.stepsPerBeat = in["stepsPerBeat"].get<int>();
  if (s.tempo < 20.0f || s.tempo > 400.0f || s.beatsPerBar < 1 || s.beatsPerBar > 16 ||
      s.stepsPerBeat < 1 || s.stepsPerBeat > 16)
    return error = "tempo or grid out of range", false;
  if (in.contains("gain")) {
    if (!in["gain"].is_number()) return error = "\"gain\" must be a number", false;
    s.gain = in["gain"].get<float>();
    if (!(s.gain > 0.0f && s.gain <= 4.0f)) return error = "\"gain\" out of range", false;
  }
  return true;
}

}  // namespace

bool ReadScore(const nlohmann::json& in, Score& out, std::string& error) {
  if (!AudioContentCheck::CheckScore(in, error)) return false;
  Score score;
  Patterns patterns;
  if (!ReadGrid(in, score, error) ||
      !ReadInstruments(in.value("instruments", nlohmann::json()), score, error) ||
      !ReadPatterns(in.value("patterns", nlohmann::json()), score.stepsPerBeat * score.beatsPerBar,
                    patterns, error))
    return false;
  if (!ReadSections(in, patterns, score, error)) return false;
  if (!AudioContentCheck::CheckScoreCost(score, error)) return false;
  out = std::move(score);
  return true;
}

int Score::FindSection(const std::string& name) const {
  for (std::size_t i = 0; i < sections.size(); ++i)
    if (sections[i].name == name) return int(i);
  return -1;
}

}  // namespace quobble
