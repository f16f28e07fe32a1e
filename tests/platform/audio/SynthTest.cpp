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
  EXPECT_EQ(score.bars, 3);
  EXPECT_FLOAT_EQ(score.LoopSeconds(), 1.5f);
  // pad: C4 for three steps, G4 held across a bar line (8 steps); tick: x, o, E4.
  ASSERT_EQ(score.notes.size(), 5u);
  EXPECT_FLOAT_EQ(score.notes[0].note.length, 0.375f);
  EXPECT_FLOAT_EQ(score.notes[1].note.start, 0.5f);
  EXPECT_FLOAT_EQ(score.notes[1].note.length, 1.0f);
  EXPECT_NEAR(score.notes[2].note.frequency, 523.25f, 0.01f)
      << "a hit plays the instrument's pitch";
  EXPECT_FLOAT_EQ(score.notes[3].note.velocity, 0.6f) << "a soft hit";
  EXPECT_NEAR(score.notes[4].note.frequency, 329.63f, 0.01f);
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
  };
  for (const auto& [what, in] : broken) {
    Score score;
    std::string error;
    EXPECT_FALSE(ReadScore(in, score, error)) << what;
    EXPECT_FALSE(error.empty()) << what;
  }
}

// The largest jump between neighbouring samples, the seam included.
float LargestStep(const std::vector<float>& loop, std::size_t from, std::size_t to) {
  float largest = 0.0f;
  for (std::size_t i = from; i < to; ++i)
    largest = std::max(largest, std::fabs(loop[(i + 1) % loop.size()] - loop[i % loop.size()]));
  return largest;
}

TEST(Score, TheLoopRingsOnAcrossItsSeam) {
  json in = SmallScore();
  in["patterns"]["c"] = ". . . C3";  // held into the release at the very end
  in["tracks"] = json::parse(R"([{"instrument": "pad", "bars": ["rest", "rest", "c"]}])");
  in["instruments"]["pad"] = json::parse(R"({"wave": "sine", "release": 0.3, "sustain": 1})");
  Score score;
  std::string error;
  ASSERT_TRUE(ReadScore(in, score, error)) << error;
  const std::vector<float> loop = RenderScore(score);
  ASSERT_EQ(loop.size(), std::size_t(1.5 * kAudioSampleRate));
  const std::size_t end = loop.size();
  EXPECT_GT(std::fabs(loop[100]) + std::fabs(loop[200]), 0.01f) << "the tail sounds at the start";
  const float seam = LargestStep(loop, end - 8, end + 8);
  const float body = LargestStep(loop, end - 2000, end - 8);
  EXPECT_LE(seam, body * 1.5f) << "no step at the seam";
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
