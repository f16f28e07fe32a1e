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
#include "platform/audio/AudioOutput.h"
#include "platform/audio/MusicSequencer.h"
#include "platform/audio/Score.h"

namespace quobble {
namespace {

using nlohmann::json;

// Two beats a second, four a bar (2 s, 96000 frames): "a" ticks on every
// beat, "b" holds a pad and adds a tick from intensity 1, "sting" is one bar
// that leads into "b".
Score GridScore() {
  const json in = json::parse(R"({
    "tempo": 120, "beatsPerBar": 4, "stepsPerBeat": 1,
    "instruments": {"tick": {"wave": "noise", "pitch": "C5", "decay": 0.05, "sustain": 0,
                             "release": 0.02, "pan": -1},
                    "pad": {"wave": "saw", "sustain": 1, "release": 0.6, "filter": "lowpass",
                            "cutoff": 900, "pan": 1, "reverb": 0.3},
                    "bell": {"wave": "triangle", "release": 0.3, "pan": 1}},
    "patterns": {"beats": "x x x x", "held": "C3 - - -", "ding": "E5 . . ."},
    "sections": {"a": {"tracks": [{"instrument": "tick", "bars": ["beats"]}]},
                 "b": {"tracks": [{"instrument": "pad", "bars": ["held*2"]},
                                  {"instrument": "tick", "intensity": 1, "bars": ["beats*2"]}]},
                 "sting": {"then": "b", "tracks": [{"instrument": "bell", "bars": ["ding"]}]}}
  })");
  Score score;
  std::string error;
  EXPECT_TRUE(ReadScore(in, score, error)) << error;
  return score;
}

constexpr std::size_t kBar = 96000;  // frames

// Renders `frames` frames in blocks of `block`, with `at(frame, sequencer)`
// called before each block.
template <typename At>
std::vector<float> Play(MusicSequencer& music, std::size_t frames, std::size_t block, At at) {
  std::vector<float> out(2 * frames);
  for (std::size_t from = 0; from < frames; from += block) {
    at(from, music);
    music.Render(out.data() + 2 * from, int(std::min(block, frames - from)));
  }
  return out;
}

// The sequence of requests the tests play, at frames every block size of the
// tests meets: b asked for mid-bar, then a sting, then intensity 1.
void Requests(std::size_t frame, MusicSequencer& music) {
  const Score& score = music.GetScore();
  if (frame == 40000) music.Request(score.FindSection("b"));
  if (frame == 100000) music.Request(score.FindSection("sting"), MusicSequencer::Quantum::Beat);
  if (frame == 260000) music.SetIntensity(1);
}

TEST(MusicSequencer, BlocksOfAnySizeMakeTheSameSamples) {
  MusicSequencer whole(GridScore());
  const std::vector<float> expected = Play(whole, 400000, 10000, Requests);
  for (const std::size_t block : {std::size_t(1000), std::size_t(800), std::size_t(4000)}) {
    MusicSequencer sliced(GridScore());
    EXPECT_TRUE(Play(sliced, 400000, block, Requests) == expected) << "blocks of " << block;
  }
}

// RMS of the left or the right channel over [from, to).
float Rms(const std::vector<float>& s, std::size_t from, std::size_t to, int channel) {
  double sum = 0.0;
  for (std::size_t i = from; i < to; ++i)
    sum += double(s[2 * i + std::size_t(channel)]) * s[2 * i + std::size_t(channel)];
  return float(std::sqrt(sum / double(to - from)));
}

TEST(MusicSequencer, ChangesSectionOnTheBarLineAStingOnTheBeatAndIntensityOnTheBar) {
  const Score score = GridScore();
  const int a = score.FindSection("a"), b = score.FindSection("b");
  const int sting = score.FindSection("sting");
  MusicSequencer music(GridScore());
  std::vector<int> playing;  // the section at each block of 1000 frames
  const std::vector<float> out =
      Play(music, 400000, 1000, [&](std::size_t frame, MusicSequencer& m) {
        Requests(frame, m);
        playing.push_back(m.Playing());
      });
  const auto at = [&](std::size_t frame) { return playing[frame / 1000]; };
  EXPECT_EQ(at(40000), a);
  EXPECT_EQ(at(95000), a) << "a plays to its bar line";
  EXPECT_EQ(at(97000), b) << "b from the bar line on";
  EXPECT_EQ(at(119000), b);
  EXPECT_EQ(at(121000), sting) << "the sting at the next beat of b (96000 + 24000)";
  EXPECT_EQ(at(120000 + kBar + 1000), b) << "a bar of sting, then its \"then\"";
  // The ticks (hard left) of b come in at intensity 1 only, from the bar line
  // after it was asked for: b started at 216000, its next bar line is 312000.
  const float before = Rms(out, 260000, 310000, 0), after = Rms(out, 314000, 400000, 0);
  EXPECT_GT(after, before * 1.3f) << "the ticks from the bar line on, not before";
  EXPECT_NEAR(Rms(out, 220000, 260000, 0), before, before * 0.2f) << "none before it";
  // The pad sits hard right, its room on both sides.
  const float left = Rms(out, 220000, 300000, 0), right = Rms(out, 220000, 300000, 1);
  EXPECT_GT(right, left * 3.0f);
  EXPECT_GT(left, 0.01f) << "the room reaches the left";
  // The sting's pad let go at the change: the pad of b (96000..120000) is
  // gone within its release, long before its bar would have ended.
  EXPECT_LT(Rms(out, 170000, 215000, 1), 0.01f);
}

TEST(MusicSequencer, ALoopingSectionRingsOnAcrossItsSeam) {
  const json in = json::parse(R"({
    "tempo": 120, "beatsPerBar": 1, "stepsPerBeat": 4,
    "instruments": {"pad": {"wave": "sine", "release": 0.3, "sustain": 1}},
    "patterns": {"c": ". . . C3"},
    "tracks": [{"instrument": "pad", "bars": ["rest", "rest", "c"]}]
  })");
  Score score;
  std::string error;
  ASSERT_TRUE(ReadScore(in, score, error)) << error;
  MusicSequencer music(std::move(score));
  const std::size_t loop = 72000;  // three bars of half a second
  std::vector<float> out(2 * 2 * loop);
  music.Render(out.data(), int(2 * loop));
  EXPECT_GT(std::fabs(out[2 * (loop + 100)]) + std::fabs(out[2 * (loop + 200)]), 0.01f)
      << "the note's release sounds after the seam";
  const auto largestStep = [&](std::size_t from, std::size_t to) {
    float largest = 0.0f;
    for (std::size_t i = from; i < to; ++i)
      largest = std::max(largest, std::fabs(out[2 * (i + 1)] - out[2 * i]));
    return largest;
  };
  const float body = largestStep(loop - 2000, loop - 8), seam = largestStep(loop - 8, loop + 8);
  EXPECT_LE(seam, body * 1.5f) << "no step at the seam";
}

// The game's score: every section the game asks for is there, and each one,
// at every intensity, keeps its level up all through (no bare stretch when it
// repeats) with headroom left for the master.
TEST(MusicSequencer, TheShippedScoreHasItsSectionsAndNoBareStretch) {
  const std::optional<std::string> text = Resources().ReadText("Audio/music_loop.json");
  ASSERT_TRUE(text);
  Score score;
  std::string error;
  ASSERT_TRUE(ReadScore(json::parse(*text), score, error)) << error;
  for (const char* name : {"menu", "run", "sting", "post"})
    ASSERT_GE(score.FindSection(name), 0) << name;
  for (const char* name : {"menu", "run", "post"}) {
    for (int intensity = 0; intensity <= (std::string(name) == "run" ? 3 : 0); ++intensity) {
      MusicSequencer music(score);
      music.Request(score.FindSection(name));
      music.SetIntensity(intensity);
      const ScoreSection& section = score.sections[std::size_t(score.FindSection(name))];
      const auto frames =
          std::size_t(double(section.bars) * score.BarSeconds() * kAudioSampleRate * 1.25);
      std::vector<float> out(2 * frames);
      music.Render(out.data(), int(frames));
      float peak = 0.0f;
      for (const float x : out) peak = std::max(peak, std::fabs(x));
      EXPECT_LT(peak, 1.0f) << name << " " << intensity;
      std::vector<float> levels;
      for (std::size_t at = kAudioSampleRate; at + kAudioSampleRate <= frames;
           at += kAudioSampleRate / 2)
        levels.push_back(Rms(out, at, at + kAudioSampleRate, 0) +
                         Rms(out, at, at + kAudioSampleRate, 1));
      std::vector<float> sorted = levels;
      std::sort(sorted.begin(), sorted.end());
      const float median = sorted[sorted.size() / 2];
      EXPECT_GT(sorted.front(), 0.5f * median) << name << " " << intensity << ": a bare second";
    }
  }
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
  mixer.MixVoices(out.data(), 200);
  const float centre = 0.5f * std::sqrt(0.5f);
  EXPECT_EQ(out[2 * 98], centre);
  EXPECT_EQ(out[2 * 99], 0.0f) << "sample 100 is not there yet";
  EXPECT_EQ(out[2 * 199], 0.0f);
  sound.ready.store(1000);
  mixer.MixVoices(out.data(), 200);
  EXPECT_EQ(out[0], centre) << "the voice goes on where it waited";
  EXPECT_EQ(out[2 * 199], centre);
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

// A real-time output that builds its lead up, taking 800 frames (a 60 Hz
// frame) from the mix each frame.
class BuildingOutput final : public AudioOutput {
 public:
  bool Start(AudioSource& s) override {
    source = &s;
    return true;
  }
  void Stop() override { source = nullptr; }
  void Advance(float /*seconds*/) override {
    if (source) source->Render(block.data(), kFrame);
  }
  bool BuildsUpLead() const override { return true; }
  static constexpr int kFrame = 800;
  std::vector<float> block = std::vector<float>(2 * kFrame);
  AudioSource* source = nullptr;
};

// The music made ahead of the mix after each of the first frames: all of the
// lead at once for an output in step with the frames (the null output here),
// from the short lead up for one that builds its own up.
TEST(Audio, TheMusicLeadBuildsUpOnlyForAnOutputThatBuildsItsOwn) {
  for (const bool building : {false, true}) {
    Audio audio;
    if (building) {
      ASSERT_TRUE(audio.SetOutput(std::make_unique<BuildingOutput>()));
    }
    MusicSequencer& music = audio.SetMusic(std::make_unique<MusicSequencer>(GridScore()));
    const std::uint64_t taken = building ? BuildingOutput::kFrame : 0;
    audio.AdvanceFrame(1.0f / 60);
    EXPECT_EQ(music.FramesRendered(), building ? Audio::kMusicFirstLead : Audio::kMusicLead)
        << building;
    for (int frame = 1; frame < 10; ++frame) audio.AdvanceFrame(1.0f / 60);
    EXPECT_EQ(music.FramesRendered(), 9 * taken + Audio::kMusicLead) << building;
  }
}

}  // namespace
}  // namespace quobble
