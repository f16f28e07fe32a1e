// The sound of a real run, recorded headless to a WAV file in step with the
// frames, and the mute kept in the record.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "camera_fx/SoundManager.h"
#include "platform/JsonText.h"
#include "platform/audio/SoundEffectRecipe.h"
#include "platform/ui/UIButton.h"
#include "tests/scenarios/GameFixture.h"
#include "ui/Menu_SettingsButtonLogic.h"
#include "ui/UIManager.h"

namespace quobble {
namespace {

constexpr int kRate = 48000;  // Hz
constexpr int kFrameSamples = kRate / 60;

// The left channel of a 16-bit stereo WAV written by the game, in [-1, 1].
std::vector<float> ReadLeft(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> left;
  for (std::size_t i = 44; i + 3 < bytes.size(); i += 4) {
    const auto lo = static_cast<std::uint8_t>(bytes[i]);
    const auto hi = static_cast<std::uint8_t>(bytes[i + 1]);
    left.push_back(float(static_cast<std::int16_t>(lo | (hi << 8))) / 32768.0f);
  }
  return left;
}

// RMS of the window of `window` samples (1 ms unless told) starting at `at`.
float WindowRms(const std::vector<float>& s, std::size_t at, std::size_t window = kRate / 1000) {
  const std::size_t kWindow = window;
  double sum = 0.0;
  for (std::size_t i = at; i < at + kWindow && i < s.size(); ++i) sum += double(s[i]) * s[i];
  return float(std::sqrt(sum / kWindow));
}

class AudioRunTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    audioOut = dataDir / "run.wav";
    GameManager::OnSmash.Subscribe([this] { impacts.push_back(scene->time.frameCount); }, this);
  }
  void TearDown() override {
    GameManager::OnSmash.Unsubscribe(static_cast<const void*>(this));
    GameFixture::TearDown();
  }

  // Plays a muted run with crush columns everywhere.
  std::vector<float> RecordMutedRun(int frames) {
    UseCrushOnlyLibrary();
    options.autoplay = true;
    Build();
    SoundManager::Instance()->SetMuted(true);
    EXPECT_TRUE(StartRunInGame());
    Frames(frames);
    scene.reset();  // closes the file
    return ReadLeft(audioOut);
  }

  std::vector<int> impacts;  // frame numbers of the smash impacts
};

// Ten seconds of music, then only the effects, with a runner no crush can
// kill: at each impact the slam is the one sound starting.
TEST_F(AudioRunTest, MusicPlaysAndEveryImpactSlamsWithinTwentyMilliseconds) {
  UseCrushOnlyLibrary();
  options.autoplay = true;
  Build();
  ASSERT_TRUE(StartRunInGame());
  const int musicFrames = scene->time.frameCount + 60 * 10;
  Frames(60 * 10);
  SoundManager::Instance()->SetMusicVolume(0.0f);
  Director().Invincible = true;
  impacts.clear();
  Frames(60 * 25);
  scene.reset();  // closes the file
  const std::vector<float> sound = ReadLeft(audioOut);

  float quietest = 1.0f;  // of the tenths of a second
  for (std::size_t at = 0; at + kRate / 10 < std::size_t(musicFrames) * kFrameSamples;
       at += kRate / 10)
    quietest = std::min(quietest, WindowRms(sound, at, kRate / 10));
  EXPECT_GT(quietest, 0.003f) << "music all along, menu and run";

  ASSERT_GE(impacts.size(), 2u);
  for (const int frame : impacts) {
    // Frame n renders samples (n - 1) * 800 onwards: the frame's start.
    const long impact = long(frame - 1) * kFrameSamples;
    long onset = -1;
    for (long at = impact - kRate / 10; at < impact + kRate / 10 && onset < 0; at += kRate / 2000)
      if (WindowRms(sound, std::size_t(at)) > 0.2f) onset = at;
    ASSERT_GE(onset, 0) << "no slam near frame " << frame;
    EXPECT_LE(std::abs(onset - impact), kRate / 50) << "frame " << frame;
  }
}

// The same seed and frames make the same sound, byte for byte, music and
// master included: the mix follows the frames, never a clock.
TEST_F(AudioRunTest, TheSameRunRecordsTheSameWav) {
  options.autoplay = true;
  const auto record = [this](const char* name) {
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    audioOut = dataDir / name;
    Build();
    EXPECT_TRUE(StartRunInGame());
    Frames(60 * 10);
    scene.reset();  // closes the file
    std::ifstream in(audioOut, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes;
  };
  const std::string first = record("first.wav"), second = record("second.wav");
  ASSERT_GT(first.size(), std::size_t(kRate) * 4 * 10) << "ten seconds and more";
  EXPECT_TRUE(first == second) << "the two recordings differ";
}

TEST_F(AudioRunTest, MutedIsSilentAndStaysMutedAfterARestart) {
  const std::vector<float> sound = RecordMutedRun(60 * 10);
  ASSERT_FALSE(impacts.empty());
  float loudest = 0.0f;
  for (std::size_t i = kRate / 10; i < sound.size(); ++i)
    loudest = std::max(loudest, std::fabs(sound[i]));
  EXPECT_EQ(loudest, 0.0f);

  audioOut.clear();
  Build();
  EXPECT_TRUE(scene->audio.Muted());
  SoundManager::Instance()->SetMuted(false);
  Build();
  EXPECT_FALSE(scene->audio.Muted());
}

// A press of a menu button is heard over silent music, and not when muted.
TEST_F(AudioRunTest, AButtonPressIsHeardUnlessMuted) {
  std::filesystem::create_directories(dataDir);  // for the WAV file
  Build();
  ASSERT_TRUE(RunUntil([this] { return Director().Initialized(); }, 600));
  Director().currentPlayerSave.playedTutorial = true;
  UIManager::Instance()->ShowMenu();
  SoundManager& sound = *SoundManager::Instance();
  sound.SetMusicVolume(0.0f);
  Frames(90);
  UIButton& button = *Menu_SettingsButtonLogic::Instance()->GetComponent<UIButton>();
  const auto press = [&] {
    const int frame = scene->time.frameCount + 1;
    button.PointerDown(0);
    Frames(1);
    button.PointerUp(0, false);
    Frames(29);
    return std::size_t(frame - 1) * kFrameSamples;
  };
  const std::size_t heard = press();
  sound.SetMuted(true);
  Frames(10);  // past the mute's 5 ms fade
  const std::size_t muted = press();
  scene.reset();  // closes the file
  const std::vector<float> wav = ReadLeft(audioOut);
  EXPECT_LT(WindowRms(wav, heard - kRate / 10, kRate / 10), 0.001f) << "silent before the press";
  EXPECT_GT(WindowRms(wav, heard, kRate / 10), 0.01f) << "the press is heard";
  EXPECT_EQ(WindowRms(wav, muted, kRate / 10), 0.0f);
}

// The page makes the sound effects after its first frame, a layer a piece:
// none is there before the work runs, and each is then the same sound as
// one made whole.
TEST_F(AudioRunTest, EffectsMadeLayerByLayerAfterTheStartAreTheSameSounds) {
  holdBackStartWork = true;
  std::filesystem::create_directories(dataDir);  // for the recording, so that the game is audible
  Build();
  std::string error;
  const auto json = JsonText::Parse(
      scene->resources.ReadText(SoundManager::Instance()->effectsFile).value_or(""), 16, error);
  ASSERT_TRUE(json) << error;
  std::vector<std::string> errors;
  const std::vector<SoundEffectRecipe> recipes = ReadSoundEffects(*json, errors);
  ASSERT_GE(recipes.size(), 10u);
  EXPECT_EQ(scene->audio.FindSound("slam"), nullptr);
  while (scene->deferred.Run(0.0)) {
  }
  int made = 0;
  for (const SoundEffectRecipe& r : recipes)
    if (const SoundBuffer* sound = scene->audio.FindSound(r.name)) {
      ++made;
      EXPECT_EQ(sound->samples, RenderSoundEffect(r)) << r.name;
    }
  EXPECT_GE(made, 10);
}

}  // namespace
}  // namespace quobble
