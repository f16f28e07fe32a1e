#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Math.h"
#include "platform/audio/AudioCommandQueue.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/MasterBus.h"
#include "platform/audio/SoundBuffer.h"
#include "platform/audio/StereoRing.h"

namespace quobble {
namespace {

const float kCentre = std::sqrt(0.5f);  // a side's gain of a centred voice

SoundBuffer Constant(float level, std::size_t length = 4800) {
  return SoundBuffer{"constant", std::vector<float>(length, level)};
}

AudioCommand PlayCommand(std::uint32_t voice, const SoundBuffer& sound, PlayParams params = {}) {
  AudioCommand c;
  c.kind = AudioCommand::Kind::Play;
  c.voice = voice;
  c.sound = &sound;
  c.params = params;
  return c;
}

// A sine of `hz` at `level`, a second long.
std::vector<float> SineSamples(float level, float hz) {
  std::vector<float> s(48000);
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = level * std::sin(2.0f * kPi * hz * float(i) / 48000.0f);
  return s;
}

SoundBuffer Sine(float level, float hz) { return SoundBuffer{"sine", SineSamples(level, hz)}; }

// The voices alone, before the master bus.
std::vector<float> Mix(AudioMixer& mixer, int frames) {
  std::vector<float> out(std::size_t(frames) * 2);
  mixer.MixVoices(out.data(), frames);
  return out;
}

std::vector<float> Master(AudioMixer& mixer, int frames) {
  std::vector<float> out(std::size_t(frames) * 2);
  mixer.Mix(out.data(), frames);
  return out;
}

TEST(AudioMixer, SumsVoicesWithVolumeAndPan) {
  struct Case {
    float volume, pan;
    float left, right;
  };
  // Constant power: left² + right² is the same wherever the sound sits.
  const Case cases[] = {
      {1.0f, 0.0f, 0.1768f, 0.1768f}, {0.5f, 0.0f, 0.0884f, 0.0884f}, {1.0f, -1.0f, 0.25f, 0.0f},
      {1.0f, 1.0f, 0.0f, 0.25f},      {1.0f, 0.5f, 0.0957f, 0.2310f},
  };
  for (const Case& c : cases) {
    const SoundBuffer quarter = Constant(0.25f);
    AudioMixer mixer;
    mixer.Apply(PlayCommand(1, quarter, {c.volume, 1.0f, c.pan}));
    const std::vector<float> out = Mix(mixer, 16);
    EXPECT_NEAR(out[20], c.left, 1e-4f) << c.volume << " " << c.pan;
    EXPECT_NEAR(out[21], c.right, 1e-4f) << c.volume << " " << c.pan;
  }
  const SoundBuffer a = Constant(0.25f), b = Constant(-0.1f);
  AudioMixer mixer;
  mixer.Apply(PlayCommand(1, a));
  mixer.Apply(PlayCommand(2, b));
  EXPECT_NEAR(Mix(mixer, 4)[6], 0.15f * std::sqrt(0.5f), 1e-5f) << "voices add up";
}

// Far more than full scale in, a low and a high tone: out comes the sum under
// the ceiling, never clamped flat, and at its own level once the burst ends.
TEST(AudioMixer, TheMasterHoldsTheSumUnderTheCeilingWithoutClipping) {
  const SoundBuffer low = Sine(0.9f, 60.0f), high = Sine(0.9f, 3000.0f);
  AudioMixer mixer;
  for (std::uint32_t v = 1; v <= 3; ++v) mixer.Apply(PlayCommand(v, low, {1.0f, 1.0f, -0.5f}));
  mixer.Apply(PlayCommand(4, high, {1.0f, 1.0f, 0.5f}));
  const std::vector<float> out = Master(mixer, 48000);
  float peak = 0.0f;
  int flat = 0;  // neighbouring samples of a channel both at the ceiling
  for (std::size_t i = 0; i < out.size(); ++i) {
    peak = std::max(peak, std::fabs(out[i]));
    const auto top = [&](std::size_t at) {
      return std::fabs(out[at]) >= MasterBus::kCeiling - 1e-6f;
    };
    flat += i >= 2 && top(i) && top(i - 2) ? 1 : 0;
  }
  EXPECT_LE(peak, MasterBus::kCeiling);
  EXPECT_GT(peak, MasterBus::kCeiling * 0.9f) << "limited, not turned down for good";
  EXPECT_EQ(flat, 0) << "the gain comes down before a peak: no flat tops";

  // A high tone: the 20 Hz high-pass turns its phase by a hundredth of a radian only.
  const SoundBuffer quiet = Sine(0.2f, 3000.0f);
  AudioMixer calm;
  calm.Apply(PlayCommand(1, quiet, {1.0f, 1.0f, -1.0f}));
  const std::vector<float> clean = Master(calm, 9600);
  const std::size_t delay = MasterBus::kDelay;
  double in = 0.0, outSquares = 0.0;
  for (std::size_t i = 4800; i < 9600; ++i) {
    in += double(quiet.samples[i - delay]) * quiet.samples[i - delay];
    outSquares += double(clean[2 * i]) * clean[2 * i];
  }
  const float trim = float(std::sqrt(outSquares / in));
  for (std::size_t i = 4800; i < 9600; i += 7)
    ASSERT_NEAR(clean[2 * i], quiet.samples[i - delay] * trim, 0.005f)
        << "under the ceiling: only the trim, no other change";
}

// The music streamed through the ring plays at its volume, ducks under a
// loud effect and comes back; the high-pass takes an offset out.
TEST(AudioMixer, MusicDucksUnderALoudEffectAndLosesItsOffset) {
  StereoRing ring(1 << 16);
  std::vector<float> offset(2 * 48000, 0.3f);  // a second of a bare offset
  ring.Write(offset.data(), 48000);
  AudioMixer mixer;
  mixer.SetMusic(&ring);
  const std::vector<float> music = Master(mixer, 24000);
  EXPECT_LT(std::fabs(music.back()), 0.002f) << "no offset after half a second";
  EXPECT_EQ(ring.FramesRead(), 24000u);

  std::vector<float> tone(2 * 48000);
  const SoundBuffer sine = Sine(0.25f, 440.0f);
  for (std::size_t i = 0; i < 48000; ++i) tone[2 * i] = tone[2 * i + 1] = sine.samples[i];
  StereoRing tones(1 << 16);
  tones.Write(tone.data(), 48000);
  AudioMixer ducking;
  ducking.SetMusic(&tones);
  const auto rms = [](const std::vector<float>& s, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += double(s[2 * i]) * s[2 * i];
    return std::sqrt(sum / double(to - from));
  };
  const std::vector<float> before = Master(ducking, 4800);
  const SoundBuffer slam = Constant(0.9f, 2400);
  ducking.Apply(PlayCommand(1, slam, {1.0f, 1.0f, -1.0f}));
  Master(ducking, 2400);
  EXPECT_LT(ducking.Master().Duck(), 0.7f) << "ducked under the effect";
  const std::vector<float> after = Master(ducking, 19200);
  EXPECT_NEAR(rms(after, 14400, 19200), rms(before, 2400, 4800), 0.01) << "back within 0.3 s";
  AudioCommand quiet;
  quiet.kind = AudioCommand::Kind::SetMusicVolume;
  quiet.params.volume = 0.0f;
  ducking.Apply(quiet);
  Master(ducking, 4800);
  const std::vector<float> silent = Master(ducking, 4800);
  EXPECT_LT(rms(silent, 0, 4800), 1e-4) << "the music's volume";
}

TEST(AudioMixer, PitchChangesRateAndAOneShotEnds) {
  SoundBuffer ramp{"ramp", {}};
  for (int i = 0; i < 100; ++i) ramp.samples.push_back(float(i) / 100.0f);
  AudioMixer mixer;
  mixer.Apply(PlayCommand(1, ramp, {1.0f, 2.0f, 0.0f}));
  const std::vector<float> out = Mix(mixer, 60);
  EXPECT_NEAR(out[2 * 10], 0.2f * kCentre, 1e-5f) << "two samples a frame";
  EXPECT_EQ(out[2 * 55], 0.0f) << "over after 50 frames";
  EXPECT_FALSE(mixer.IsPlaying(1));

  AudioMixer looping;
  looping.Apply(PlayCommand(1, ramp, {1.0f, 1.0f, 0.0f, true}));
  const std::vector<float> loop = Mix(looping, 250);
  EXPECT_NEAR(loop[2 * 210], 0.1f * kCentre, 1e-5f) << "a loop starts again";
  EXPECT_TRUE(looping.IsPlaying(1));
}

TEST(AudioMixer, StealsTheOldestVoiceOfTheLowestPriority) {
  const SoundBuffer s = Constant(0.01f, 48000);
  AudioMixer mixer;
  mixer.Apply(PlayCommand(1, s, {1.0f, 1.0f, 0.0f, false, 5}));  // the music, say
  for (std::uint32_t v = 2; v <= AudioMixer::kVoiceCount; ++v) mixer.Apply(PlayCommand(v, s));
  EXPECT_EQ(mixer.ActiveVoices(), AudioMixer::kVoiceCount);

  mixer.Apply(PlayCommand(100, s));
  EXPECT_TRUE(mixer.IsPlaying(100));
  EXPECT_FALSE(mixer.IsPlaying(2)) << "the oldest of priority 0 goes";
  EXPECT_TRUE(mixer.IsPlaying(1)) << "the higher priority stays";
  EXPECT_TRUE(mixer.IsPlaying(3));

  mixer.Apply(PlayCommand(101, s, {1.0f, 1.0f, 0.0f, false, -1}));
  EXPECT_FALSE(mixer.IsPlaying(101)) << "a lower priority steals nothing";
  EXPECT_EQ(mixer.ActiveVoices(), AudioMixer::kVoiceCount);
}

TEST(AudioMixer, StopAndMuteFadeOutWithoutAStep) {
  const SoundBuffer s = Sine(0.5f, 100.0f);
  AudioMixer mixer;
  mixer.Apply(PlayCommand(1, s, {1.0f, 1.0f, 0.0f, true}));
  AudioCommand mute;
  mute.kind = AudioCommand::Kind::SetMuted;
  mute.muted = true;
  mixer.Apply(mute);
  const std::vector<float> out = Master(mixer, 4800);
  for (std::size_t i = 2; i < out.size(); i += 2)
    ASSERT_LE(std::abs(out[i] - out[i - 2]), 0.01f) << "no click at " << i / 2;
  EXPECT_EQ(out.back(), 0.0f) << "silent within 100 ms";
  EXPECT_TRUE(mixer.IsPlaying(1)) << "muted voices play on, unheard";

  AudioCommand stop;
  stop.kind = AudioCommand::Kind::Stop;
  stop.voice = 1;
  mixer.Apply(stop);
  Mix(mixer, 4800);
  EXPECT_FALSE(mixer.IsPlaying(1));
}

TEST(AudioCommandQueue, KeepsOrderAndRefusesWhenFull) {
  AudioCommandQueue queue;
  AudioCommand c;
  for (std::uint32_t i = 0; i < AudioCommandQueue::kCapacity; ++i) {
    c.voice = i;
    ASSERT_TRUE(queue.Push(c));
  }
  EXPECT_FALSE(queue.Push(c));
  for (std::uint32_t i = 0; i < AudioCommandQueue::kCapacity; ++i) {
    ASSERT_TRUE(queue.Pop(c));
    EXPECT_EQ(c.voice, i);
  }
  EXPECT_FALSE(queue.Pop(c));
  EXPECT_TRUE(queue.Push(c)) << "room again after the reads";
}

}  // namespace
}  // namespace quobble
