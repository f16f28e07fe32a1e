#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/Score.h"
#include "platform/audio/SoundEffectRecipe.h"

namespace quobble {
namespace {

using nlohmann::json;

TEST(Synth, NoteNames) {
  struct Case {
    const char* name;
    bool ok;
    float hz;
  };
  const Case cases[] = {{"A4", true, 440.0f},   {"C4", true, 261.63f}, {"A#4", true, 466.16f},
                        {"Bb4", true, 466.16f}, {"C2", true, 65.41f},  {"H4", false, 0.0f},
                        {"A", false, 0.0f},     {"A44", false, 0.0f},  {"x", false, 0.0f}};
  for (const Case& c : cases) {
    float hz = 0.0f;
    EXPECT_EQ(NoteFrequency(c.name, hz), c.ok) << c.name;
    if (c.ok) {
      EXPECT_NEAR(hz, c.hz, 0.01f) << c.name;
    }
  }
}

json SmallScore() {
  return json::parse(R"({
    "tempo": 120, "beatsPerBar": 1, "stepsPerBeat": 4,
    "instruments": {"pad": {"wave": "sine", "release": 0.2}, "tick": {"wave": "noise", "pitch": "C5"}},
    "patterns": {"a": "C4 - - .", "b": ". x o E4", "c": "G4 | - - -", "h": "- - - -"},
    "tracks": [{"instrument": "pad", "bars": ["a", "c", "h"]}, {"instrument": "tick", "bars": ["b"]}]
  })");
}

TEST(Score, ReadsStepsHoldsAndHits) {
  Score score;
  std::string error;
  ASSERT_TRUE(ReadScore(SmallScore(), score, error)) << error;
  ASSERT_EQ(score.sections.size(), 1u) << "\"tracks\" alone: one section";
  const ScoreSection& main = score.sections[0];
  EXPECT_EQ(main.bars, 3);
  EXPECT_EQ(main.then, 0) << "it loops";
  EXPECT_FLOAT_EQ(score.BarSeconds(), 0.5f);
  // pad: C4 for three steps, G4 held across a bar line (8 steps); tick: x, o, E4.
  const std::vector<ScoreNote>& notes = main.notes;
  ASSERT_EQ(notes.size(), 5u);
  EXPECT_FLOAT_EQ(notes[0].note.length, 0.375f);
  EXPECT_FLOAT_EQ(notes[1].note.start, 0.5f);
  EXPECT_FLOAT_EQ(notes[1].note.length, 1.0f);
  EXPECT_NEAR(notes[2].note.frequency, 523.25f, 0.01f) << "a hit plays the instrument's pitch";
  EXPECT_FLOAT_EQ(notes[3].note.velocity, 0.6f) << "a soft hit";
  EXPECT_NEAR(notes[4].note.frequency, 329.63f, 0.01f);
}

TEST(Score, ReadsSectionsWithTheirIntensitiesAndPlaces) {
  json in = SmallScore();
  in.erase("tracks");
  in["instruments"]["pad"]["pan"] = -0.5;
  in["instruments"]["pad"]["reverb"] = 0.25;
  in["sections"] = json::parse(R"({
    "calm": {"tracks": [{"instrument": "pad", "bars": ["a", "c"]}]},
    "hit": {"then": "calm", "tracks": [{"instrument": "tick", "intensity": 2, "bars": ["b"]}]}
  })");
  Score score;
  std::string error;
  ASSERT_TRUE(ReadScore(in, score, error)) << error;
  const int calm = score.FindSection("calm"), hit = score.FindSection("hit");
  ASSERT_GE(calm, 0);
  ASSERT_GE(hit, 0);
  EXPECT_EQ(score.sections[std::size_t(calm)].then, calm);
  EXPECT_EQ(score.sections[std::size_t(hit)].then, calm);
  EXPECT_EQ(score.sections[std::size_t(calm)].bars, 2);
  EXPECT_EQ(score.sections[std::size_t(hit)].notes.at(0).intensity, 2);
  EXPECT_FLOAT_EQ(score.instruments[0].pan, -0.5f);
  EXPECT_FLOAT_EQ(score.instruments[0].reverb, 0.25f);
}

TEST(Score, RefusesBrokenScoresWithAReason) {
  const std::vector<std::pair<std::string, json>> broken = {
      {"not an object", json::array()},
      {"no tempo", json::parse(R"({"beatsPerBar": 1, "stepsPerBeat": 4, "tracks": []})")},
      {"pattern too short", json::parse(R"({"tempo": 120, "beatsPerBar": 1, "stepsPerBeat": 4,
         "instruments": {}, "patterns": {"a": "C4 -"}, "tracks": []})")},
      {"unknown step", json::parse(R"({"tempo": 120, "beatsPerBar": 1, "stepsPerBeat": 4,
         "instruments": {"p": {}}, "patterns": {"a": "C4 - Q9 ."},
         "tracks": [{"instrument": "p", "bars": ["a"]}]})")},
      {"unknown bar", json::parse(R"({"tempo": 120, "beatsPerBar": 1, "stepsPerBeat": 4,
         "instruments": {"p": {}}, "patterns": {}, "tracks": [{"instrument": "p", "bars": ["z"]}]})")},
      {"unknown instrument", json::parse(R"({"tempo": 120, "beatsPerBar": 1, "stepsPerBeat": 4,
         "instruments": {}, "patterns": {}, "tracks": [{"instrument": "p", "bars": ["rest"]}]})")},
      {"bad wave", json::parse(R"({"tempo": 120, "beatsPerBar": 1, "stepsPerBeat": 4,
         "instruments": {"p": {"wave": "kazoo"}}, "patterns": {}, "tracks": []})")},
      {"no bars", json::parse(R"({"tempo": 120, "beatsPerBar": 1, "stepsPerBeat": 4,
         "instruments": {}, "patterns": {}, "tracks": []})")},
      {"pan past the edge", json::parse(R"({"tempo": 120, "beatsPerBar": 1, "stepsPerBeat": 4,
         "instruments": {"p": {"pan": 2}}, "patterns": {},
         "tracks": [{"instrument": "p", "bars": ["rest"]}]})")},
      {"unknown then", json::parse(R"({"tempo": 120, "beatsPerBar": 1, "stepsPerBeat": 4,
         "instruments": {"p": {}}, "patterns": {},
         "sections": {"s": {"then": "z", "tracks": [{"instrument": "p", "bars": ["rest"]}]}}})")},
      {"intensity too high", json::parse(R"({"tempo": 120, "beatsPerBar": 1, "stepsPerBeat": 4,
         "instruments": {"p": {}}, "patterns": {},
         "sections": {"s": {"tracks": [{"instrument": "p", "intensity": 9, "bars": ["rest"]}]}}})")},
      {"empty section", json::parse(R"({"tempo": 120, "beatsPerBar": 1, "stepsPerBeat": 4,
         "instruments": {}, "patterns": {}, "sections": {"s": {"tracks": []}}})")},
  };
  for (const auto& [what, in] : broken) {
    Score score;
    std::string error;
    EXPECT_FALSE(ReadScore(in, score, error)) << what;
    EXPECT_FALSE(error.empty()) << what;
  }
}

TEST(SoundEffects, RendersGoodRecipesAndNamesBadOnes) {
  const json in = json::parse(R"({"effects": {
    "ping": {"layers": [{"wave": "triangle", "note": "A5", "length": 0.1, "release": 0.1, "volume": 3}]},
    "late": {"layers": [{"wave": "sine", "freq": 200, "freqEnd": 100, "start": 0.5, "length": 0.2}]},
    "mute": {"layers": []},
    "wrong": {"layers": [{"wave": "sine", "note": "Z1"}]}
  }})");
  std::vector<std::string> errors;
  const std::vector<SoundEffectRecipe> recipes = ReadSoundEffects(in, errors);
  ASSERT_EQ(recipes.size(), 2u);
  EXPECT_EQ(errors.size(), 2u);
  for (const SoundEffectRecipe& r : recipes) {
    const std::vector<float> sound = RenderSoundEffect(r);
    float peak = 0.0f;
    for (float x : sound) peak = std::max(peak, std::fabs(x));
    EXPECT_GT(peak, 0.1f) << r.name;
    EXPECT_LE(peak, 1.0f) << r.name << ": never past full scale";
    EXPECT_NEAR(float(sound.size()) / kAudioSampleRate, r.Duration(), 0.01f) << r.name;
  }
  const std::vector<float> late =
      RenderSoundEffect(recipes[1].name == "late" ? recipes[1] : recipes[0]);
  EXPECT_EQ(late[kAudioSampleRate / 4], 0.0f) << "silent before its start";
}

}  // namespace
}  // namespace quobble
