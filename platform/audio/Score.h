#pragma once
// A piece of music written as text, and its rendering to one seamless loop.
//
// The score is JSON:
//   "tempo": beats per minute; "beatsPerBar", "stepsPerBeat": the step grid
//   "gain": optional linear gain of the whole mix (default 1), authored so the
//           loudest sample of the loop sits near 0.9: the loop is made in
//           slices, so it cannot be scaled by a peak found afterwards
//   "instruments": { name: patch (see SynthPatch.h) plus "pitch": the note
//                    name a hit ("x", "o") plays at }
//   "patterns": { name: one bar of steps separated by spaces: a note name
//                 ("C4", "F#3", "Bb2") starts a note, "-" holds the one
//                 before, "." is a rest, "x" a hit and "o" a soft hit;
//                 "|" may group steps and is ignored }
//   "tracks": [ { "instrument": name, "bars": ["pattern", "pattern*4", …] } ]
//             ("rest" is an empty bar)
// The loop lasts as many bars as the longest track; a note still sounding at
// the end rings on at the start, so the loop repeats without a seam.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/audio/SynthNote.h"
#include "platform/audio/SynthPatch.h"

namespace quobble {

struct ScoreNote {
  int instrument = 0;  // index into Score::instruments
  SynthNote note;
};

struct Score {
  struct Instrument {
    std::string name;
    SynthPatch patch;
    float pitch = 261.63f;  // Hz of a hit
  };
  float tempo = 120.0f;  // beats per minute
  int beatsPerBar = 4;
  int stepsPerBeat = 4;
  std::vector<Instrument> instruments;
  std::vector<ScoreNote> notes;
  int bars = 0;
  float gain = 1.0f;  // of the whole mix

  float StepSeconds() const { return 60.0f / tempo / float(stepsPerBeat); }
  float LoopSeconds() const { return StepSeconds() * float(stepsPerBeat * beatsPerBar * bars); }
};

// False with a message when the score cannot be read or is beyond the limits
// of AudioContentCheck; nothing is half read.
bool ReadScore(const nlohmann::json& in, Score& score, std::string& error);

// One entry of a track's "bars": "name" or "name*N" (N in 1..999).
bool ReadBarEntry(const std::string& entry, std::string& name, int& repeat);

// The whole loop in one go, mono, at the score's gain (see ScoreRenderer for
// the same in slices).
std::vector<float> RenderScore(const Score& score);

}  // namespace quobble
