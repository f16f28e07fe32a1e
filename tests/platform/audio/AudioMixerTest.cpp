#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioCommandQueue.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/SoundBuffer.h"

namespace quobble {
namespace {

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

std::vector<float> Mix(AudioMixer& mixer, int frames) {
  std::vector<float> out(std::size_t(frames) * 2);
  mixer.Mix(out.data(), frames);
  return out;
}

TEST(AudioMixer, SumsVoicesWithVolumeAndPan) {
  struct Case {
    float volume, pan;
    float left, right;
  };
  const Case cases[] = {
      {1.0f, 0.0f, 0.25f, 0.25f}, {0.5f, 0.0f, 0.125f, 0.125f}, {1.0f, -1.0f, 0.25f, 0.0f},
      {1.0f, 1.0f, 0.0f, 0.25f},  {1.0f, 0.5f, 0.125f, 0.25f},
  };
  for (const Case& c : cases) {
    const SoundBuffer quarter = Constant(0.25f);
    AudioMixer mixer;
    mixer.Apply(PlayCommand(1, quarter, {c.volume, 1.0f, c.pan}));
    const std::vector<float> out = Mix(mixer, 16);
    EXPECT_NEAR(out[20], c.left, 1e-5f) << c.volume << " " << c.pan;
    EXPECT_NEAR(out[21], c.right, 1e-5f) << c.volume << " " << c.pan;
  }
  const SoundBuffer a = Constant(0.25f), b = Constant(-0.1f);
  AudioMixer mixer;
  mixer.Apply(PlayCommand(1, a));
  mixer.Apply(PlayCommand(2, b));
  EXPECT_NEAR(Mix(mixer, 4)[6], 0.15f, 1e-5f) << "voices add up";
}

TEST(AudioMixer, ClipsTheSumToFullScale) {
  const SoundBuffer loud = Constant(0.8f), low = Constant(-0.8f);
  AudioMixer mixer;
  mixer.Apply(PlayCommand(1, loud));
  mixer.Apply(PlayCommand(2, loud));
  mixer.Apply(PlayCommand(3, low, {1.0f, 1.0f, -1.0f}));
  mixer.Apply(PlayCommand(4, low, {1.0f, 1.0f, -1.0f}));
  mixer.Apply(PlayCommand(5, low, {1.0f, 1.0f, -1.0f}));
  const std::vector<float> out = Mix(mixer, 64);
  for (std::size_t i = 0; i < out.size(); i += 2) {
    EXPECT_FLOAT_EQ(out[i], -0.8f) << "left: 1.6 - 2.4";
    EXPECT_FLOAT_EQ(out[i + 1], 1.0f) << "right: 1.6 clipped";
  }
}

TEST(AudioMixer, PitchChangesRateAndAOneShotEnds) {
  SoundBuffer ramp{"ramp", {}};
  for (int i = 0; i < 100; ++i) ramp.samples.push_back(float(i) / 100.0f);
  AudioMixer mixer;
  mixer.Apply(PlayCommand(1, ramp, {1.0f, 2.0f, 0.0f}));
  const std::vector<float> out = Mix(mixer, 60);
  EXPECT_NEAR(out[2 * 10], 0.2f, 1e-5f) << "two samples a frame";
  EXPECT_EQ(out[2 * 55], 0.0f) << "over after 50 frames";
  EXPECT_FALSE(mixer.IsPlaying(1));

  AudioMixer looping;
  looping.Apply(PlayCommand(1, ramp, {1.0f, 1.0f, 0.0f, true}));
  const std::vector<float> loop = Mix(looping, 250);
  EXPECT_NEAR(loop[2 * 210], 0.1f, 1e-5f) << "a loop starts again";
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
  const SoundBuffer s = Constant(0.5f, 48000);
  AudioMixer mixer;
  mixer.Apply(PlayCommand(1, s, {1.0f, 1.0f, 0.0f, true}));
  AudioCommand mute;
  mute.kind = AudioCommand::Kind::SetMuted;
  mute.muted = true;
  mixer.Apply(mute);
  const std::vector<float> out = Mix(mixer, 4800);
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
