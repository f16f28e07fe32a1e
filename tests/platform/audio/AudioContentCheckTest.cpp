// Damaged scores and sound effects are refused before anything is built or
// rendered, with a reason; the good part of an effects file is kept.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/Score.h"
#include "platform/audio/SoundEffectRecipe.h"

namespace quobble {
namespace {

using nlohmann::json;

// One bar of four steps at 120 beats a minute (0.5 s a bar).
json Score(const std::string& tracks, const std::string& instrument = "{}",
           const std::string& grid = R"("tempo": 120, "beatsPerBar": 1, "stepsPerBeat": 4)") {
  return json::parse("{" + grid + R"(, "instruments": {"p": )" + instrument +
                     R"(}, "patterns": {"a": "C4 - . .", "quiet": ". . . ."}, "tracks": )" +
                     tracks + "}");
}

std::string Bars(const std::string& entry, int count) {
  std::string bars;
  for (int i = 0; i < count; ++i) bars += (i ? ", \"" : "\"") + entry + "\"";
  return R"([{"instrument": "p", "bars": [)" + bars + "]}]";
}

TEST(AudioContentCheck, ADamagedScoreIsRefusedWithItsReason) {
  const std::string one = Bars("a", 1);
  const std::vector<std::pair<json, std::string>> cases = {
      // 2,000 entries of 999 repeats: two million bars, 11 days of loop.
      {Score(Bars("quiet*999", 2000)), "more than 1024 bar entries"},
      {Score(Bars("quiet*999", 2)), "lasts more than 1024 bars"},
      {Score(one, "{}", R"("tempo": 120, "beatsPerBar": 1e30, "stepsPerBeat": 4)"), "beatsPerBar"},
      {Score(one, "{}", R"("tempo": 120, "beatsPerBar": 4.5, "stepsPerBeat": 4)"), "whole"},
      {Score(one, "{}", R"("tempo": 1e300, "beatsPerBar": 1, "stepsPerBeat": 4)"),
       "\"tempo\" is not a number in 20..400"},
      {Score(one, R"({"volume": 1e39})"), "volume"},
      {Score(one, R"({"release": -1})"), "release"},
      {Score(one, R"({"cutoff": "high"})"), "\"cutoff\" is not a number in 10.0..24000.0"},
      // 999 bars of 0.5 s fit in 1024 bars, not in a section's 300 s.
      {Score(Bars("a*999", 1)), "section lasts"},
      // 200 notes of 30 s: 6,050 s to synthesise.
      {Score(Bars("a*200", 1), R"({"release": 30})"), "sound for"},
      // 16 notes of 30 s ring on past a section of 8 s: 484 s over what follows.
      {Score(Bars("a*16", 1), R"({"release": 30})"), "ring on"},
  };
  for (const auto& [in, reason] : cases) {
    quobble::Score score;
    std::string error;
    EXPECT_FALSE(ReadScore(in, score, error)) << in.dump().substr(0, 200);
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
  quobble::Score score;
  std::string error;
  EXPECT_TRUE(ReadScore(Score(Bars("a*8", 4)), score, error)) << error;
  EXPECT_EQ(score.sections.at(0).bars, 32);
}

TEST(AudioContentCheck, ScoresWithTooManyPartsAreRefused) {
  json many = Score(Bars("a", 1));
  for (int i = 0; i < 40; ++i) many["tracks"].push_back(many["tracks"][0]);
  json instruments = Score(Bars("a", 1));
  for (int i = 0; i < 40; ++i) instruments["instruments"]["i" + std::to_string(i)] = json::object();
  json steps = Score(Bars("a", 1), "{}", R"("tempo": 400, "beatsPerBar": 16, "stepsPerBeat": 16)");
  std::string bar = "C4";
  for (int i = 1; i < 256; ++i) bar += " .";
  steps["patterns"] = {{"a", bar}};
  steps["tracks"] = json::parse(Bars("a*999", 1));
  for (int i = 0; i < 4; ++i) steps["tracks"].push_back(steps["tracks"][0]);
  for (const json& in : {many, instruments, steps}) {
    quobble::Score score;
    std::string error;
    EXPECT_FALSE(ReadScore(in, score, error));
    EXPECT_NE(error.find("more than"), std::string::npos) << error;
  }
}

json Effects(int layers, const std::string& layer) {
  json ping = json::parse(R"({"layers": [{"wave": "sine", "note": "A5", "length": 0.1}]})");
  json heavy = {{"layers", json::array()}};
  for (int i = 0; i < layers; ++i) heavy["layers"].push_back(json::parse(layer));
  return {{"effects", {{"ping", ping}, {"heavy", heavy}}}};
}

TEST(AudioContentCheck, ADamagedEffectIsLeftOutAndTheOthersKept) {
  const std::string plain = R"({"wave": "saw", "freq": 200, "length": 0.3})";
  const std::vector<std::pair<json, std::string>> cases = {
      {Effects(20000, plain), "more than 64 layers"},
      {Effects(1, R"({"freq": 1e39})"), "freq"},
      {Effects(1, R"({"freq": 200, "start": 1e300})"), "start"},
      {Effects(1, R"({"freq": 200, "detune2": 1e30, "mix2": 0.5})"), "detune2"},
      {Effects(1, R"({"freq": 200, "start": 8, "length": 2.5})"), "lasts"},
  };
  for (const auto& [in, reason] : cases) {
    std::vector<std::string> errors;
    const std::vector<SoundEffectRecipe> recipes = ReadSoundEffects(in, errors);
    ASSERT_EQ(recipes.size(), 1u) << reason;
    EXPECT_EQ(recipes[0].name, "ping");
    ASSERT_EQ(errors.size(), 1u) << reason;
    EXPECT_EQ(errors[0].rfind("heavy: ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(reason), std::string::npos) << errors[0];
  }
}

TEST(AudioContentCheck, AnEffectsFileBeyondItsBudgetIsLeftOutWhole) {
  // 64 layers of 2.1 s in each of two effects: within each effect's limits,
  // 269 s of synthesis together.
  json in = Effects(64, R"({"freq": 200, "length": 2})");
  in["effects"]["other"] = in["effects"]["heavy"];
  std::vector<std::string> errors;
  EXPECT_TRUE(ReadSoundEffects(in, errors).empty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("more than 120"), std::string::npos) << errors[0];
  json many = {{"effects", json::object()}};
  for (int i = 0; i < 65; ++i) many["effects"]["e" + std::to_string(i)] = in["effects"]["ping"];
  errors.clear();
  EXPECT_TRUE(ReadSoundEffects(many, errors).empty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("more than 64 effects"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace quobble
