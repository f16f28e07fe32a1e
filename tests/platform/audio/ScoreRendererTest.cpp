#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/Resources.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioFormat.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/Score.h"
#include "platform/audio/ScoreRenderer.h"

namespace quobble {
namespace {

using nlohmann::json;

// Two tracks, a hit and a held note that rings across the loop's end.
Score SeamScore(float gain) {
  const json in = json::parse(R"({
    "tempo": 120, "beatsPerBar": 1, "stepsPerBeat": 4,
    "instruments": {"pad": {"wave": "saw", "wave2": "square", "mix2": 0.3, "release": 0.4,
                            "sustain": 1, "filter": "lowpass", "cutoff": 900, "cutoffEnd": 300,
                            "vibrato": 0.2, "vibratoRate": 5},
                    "tick": {"wave": "noise", "pitch": "C5", "release": 0.05}},
    "patterns": {"a": "C4 - - .", "b": ". x o E4", "c": ". . G3 -"},
    "tracks": [{"instrument": "pad", "bars": ["a", "rest", "c"]},
               {"instrument": "tick", "bars": ["b", "b*2"]}]
  })");
  Score score;
  std::string error;
  EXPECT_TRUE(ReadScore(in, score, error)) << error;
  score.gain = gain;
  return score;
}

// Every note over the whole loop at once, tails wrapped to the start, then the gain.
std::vector<float> WholeLoop(const Score& score) {
  std::vector<float> loop(std::size_t(std::lround(score.LoopSeconds() * kAudioSampleRate)), 0.0f);
  std::uint32_t seed = 1;
  for (const ScoreNote& n : score.notes)
    RenderNote(score.instruments[std::size_t(n.instrument)].patch, n.note, loop, true, seed++);
  for (float& x : loop) x *= score.gain;
  return loop;
}

TEST(ScoreRenderer, SlicesOfAnySizeMakeTheSameSamplesAsOneGo) {
  for (const float gain : {1.0f, 0.7186f}) {
    const std::vector<float> expected = WholeLoop(SeamScore(gain));
    ASSERT_GT(std::fabs(expected[10]), 0.0f) << "the tail rings at the start";
    for (const std::size_t slice :
         {std::size_t(1), std::size_t(31), std::size_t(800), std::size_t(4096), expected.size()}) {
      ScoreRenderer renderer(SeamScore(gain));
      ASSERT_EQ(renderer.Length(), expected.size());
      std::vector<float> loop(renderer.Length(), 0.0f);
      for (std::size_t from = 0; from < loop.size(); from += slice)
        renderer.Render(loop.data() + from, from, std::min(from + slice, loop.size()));
      EXPECT_TRUE(loop == expected) << "slices of " << slice << ", gain " << gain;
    }
  }
}

TEST(ScoreRenderer, TheShippedLoopPeaksJustBelowFullScale) {
  const std::optional<std::string> text = Resources().ReadText("Audio/music_loop.json");
  ASSERT_TRUE(text);
  Score score;
  std::string error;
  ASSERT_TRUE(ReadScore(json::parse(*text), score, error)) << error;
  float peak = 0.0f;
  for (const float x : RenderScore(score)) peak = std::max(peak, std::fabs(x));
  EXPECT_GT(peak, 0.8f) << "set the score's \"gain\" to about " << 0.9f / (peak / score.gain);
  EXPECT_LE(peak, 0.95f) << "set the score's \"gain\" to about " << 0.9f / (peak / score.gain);
}

TEST(AudioMixer, AVoiceWaitsAtTheEndOfWhatIsSynthesised) {
  SoundBuffer sound{"growing", std::vector<float>(1000, 0.5f)};
  sound.ready.store(100);
  AudioMixer mixer;
  AudioCommand play;
  play.kind = AudioCommand::Kind::Play;
  play.voice = 1;
  play.sound = &sound;
  mixer.Apply(play);
  std::vector<float> out(400);
  mixer.Mix(out.data(), 200);
  EXPECT_EQ(out[2 * 98], 0.5f);
  EXPECT_EQ(out[2 * 99], 0.0f) << "sample 100 is not there yet";
  EXPECT_EQ(out[2 * 199], 0.0f);
  sound.ready.store(1000);
  mixer.Mix(out.data(), 200);
  EXPECT_EQ(out[0], 0.5f) << "the voice goes on where it waited";
  EXPECT_EQ(out[2 * 199], 0.5f);
  EXPECT_TRUE(mixer.IsPlaying(1));
}

// A saw of 200 samples a period, past full scale at its top.
float RampAt(std::size_t i) { return float(i % 200) / 100.0f - 0.9f; }

class Ramp final : public SoundSynthesis {
 public:
  std::size_t Length() const override { return std::size_t(kAudioSampleRate) * 3; }
  void Render(float* out, std::size_t from, std::size_t to) override {
    EXPECT_EQ(from, next) << "slices come in order";
    for (std::size_t i = from; i < to; ++i) out[i - from] = RampAt(i);
    next = to;
  }
  std::size_t next = 0;
};

TEST(Audio, SynthesisesTheLeadAtOnceAndTheRestAFrameAtATime) {
  Audio audio;
  const SoundBuffer& sound = audio.AddSynthesisedSound("ramp", std::make_unique<Ramp>(), 0.5f);
  EXPECT_EQ(sound.Ready(), std::size_t(kAudioSampleRate / 2));
  EXPECT_EQ(audio.FindSound("ramp"), &sound);
  audio.AdvanceFrame(0.25f);
  EXPECT_EQ(sound.Ready(), std::size_t(kAudioSampleRate * (0.5f + 0.25f * Audio::kSynthesisSpeed)));
  EXPECT_TRUE(audio.Synthesising());
  for (int i = 0; i < 10; ++i) audio.AdvanceFrame(0.25f);
  EXPECT_FALSE(audio.Synthesising());
  ASSERT_EQ(sound.Ready(), sound.Length());
  ASSERT_EQ(sound.Length(), std::size_t(kAudioSampleRate) * 3);
  for (std::size_t i = 0; i < sound.Length(); i += 997)
    ASSERT_NEAR(float(sound.pcm[i]) * SoundBuffer::kPcmScale, std::min(RampAt(i), 1.0f),
                1.0f / 32767)
        << i;
}

}  // namespace
}  // namespace quobble
