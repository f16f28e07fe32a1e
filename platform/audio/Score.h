#pragma once
// A piece of music written as text: sections of bars that the game moves
// between (see MusicSequencer, which plays them).
//
// The score is JSON:
//   "tempo": beats per minute; "beatsPerBar", "stepsPerBeat": the step grid
//   "gain": optional linear gain of the whole music (default 1), before the
//           master bus: authored so the music alone sits near -18 LUFS
//   "instruments": { name: patch (see SynthPatch.h) plus "pitch": the note
//                    name a hit ("x", "o") plays at, "pan": its place in the
//                    stereo field (-1 left .. +1 right, default 0) and
//                    "reverb": how much of it goes to the room (0..1, default 0) }
//   "patterns": { name: one bar of steps separated by spaces: a note name
//                 ("C4", "F#3", "Bb2") starts a note, "-" holds the one
//                 before, "." is a rest, "x" a hit and "o" a soft hit;
//                 "|" may group steps and is ignored }
//   "sections": { name: { "tracks": [ track, … ], "then": name } }
//             a section lasts as many bars as its longest track; at its end
//             it plays again, or the section named by "then"
//   a track:  { "instrument": name, "bars": ["pattern", "pattern*4", …],
//               "intensity": 0..3 (optional: the lowest intensity at which
//               the track plays; 0, always, by default) }
//             ("rest" is an empty bar)
//   "tracks": [ track, … ] instead of "sections": one section, "main", that loops
// A note still sounding at a section's end rings on over what follows, so a
// section repeats without a seam.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/audio/SynthNote.h"
#include "platform/audio/SynthPatch.h"

namespace quobble {

struct ScoreNote {
  int instrument = 0;  // index into Score::instruments
  int intensity = 0;   // the lowest intensity the note plays at, 0..kMaxIntensity
  SynthNote note;      // start: s from the section's start
};

struct ScoreSection {
  std::string name;
  std::vector<ScoreNote> notes;  // by track, then in time
  int bars = 0;
  int then = -1;  // index of the section after this one; its own index to loop
};

struct Score {
  struct Instrument {
    std::string name;
    SynthPatch patch;
    float pitch = 261.63f;  // Hz of a hit
    float pan = 0.0f;       // -1 left .. +1 right
    float reverb = 0.0f;    // send to the room, 0..1
  };
  static constexpr int kMaxIntensity = 3;
  float tempo = 120.0f;  // beats per minute
  int beatsPerBar = 4;
  int stepsPerBeat = 4;
  std::vector<Instrument> instruments;
  std::vector<ScoreSection> sections;
  float gain = 1.0f;  // of the whole mix

  float StepSeconds() const { return 60.0f / tempo / float(stepsPerBeat); }
  float BeatSeconds() const { return 60.0f / tempo; }
  float BarSeconds() const { return BeatSeconds() * float(beatsPerBar); }
  // The section's index, or -1.
  int FindSection(const std::string& name) const;
};

// False with a message when the score cannot be read or is beyond the limits
// of AudioContentCheck; nothing is half read.
bool ReadScore(const nlohmann::json& in, Score& score, std::string& error);

// One entry of a track's "bars": "name" or "name*N" (N in 1..999).
bool ReadBarEntry(const std::string& entry, std::string& name, int& repeat);

}  // namespace quobble
