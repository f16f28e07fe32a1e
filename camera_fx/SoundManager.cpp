#include "camera_fx/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/TrackView.h"
#include "platform/JsonText.h"
#include "platform/Log.h"
#include "platform/audio/AudioContentCheck.h"
#include "platform/audio/AudioFormat.h"
#include "platform/audio/MusicSequencer.h"
#include "platform/audio/Score.h"
#include "platform/audio/SoundEffectRecipe.h"
#include "skins/SkinManager.h"

namespace quobble {
namespace {

// The names of the effects in the effects file, in the order of Effect.
constexpr const char* kEffectNames[SoundManager::kEffectCount] = {
    "tremble", "slam",  "closecall",  "crush",  "heartlost",
    "revive",  "medal", "skinunlock", "button", "newbest"};
constexpr int kEffectPriority = 10;
constexpr int kMedalSteps = 12;  // a tally rises a semitone a medal, an octave at most

// The file's JSON within the audio content's size and nesting, or nothing;
// the resource reader names a file it cannot read.
std::optional<nlohmann::json> ReadJson(const Resources& resources, const char* file,
                                       const char* without) {
  const std::optional<std::string> text =
      resources.ReadText(file, AudioContentCheck::kMaxFileBytes);
  if (!text) return std::nullopt;
  std::string error;
  std::optional<nlohmann::json> json = JsonText::Parse(*text, AudioContentCheck::kMaxDepth, error);
  if (!json) Log::Warning(std::string(file) + " is skipped: " + error + "; " + without);
  return json;
}

// True when a warning already says why the effect `name` is missing: the
// file lists it (so it was refused), or the file has no effects at all.
bool Explained(const nlohmann::json& file, const char* name) {
  if (!file.is_object()) return true;
  const auto effects = file.find("effects");
  return effects == file.end() || !effects->is_object() || effects->contains(name);
}

}  // namespace

void SoundManager::OnCreate() {
  Audio& audio = GetScene().audio;
  if (const GameManager* director = GameManager::Instance())
    audio.SetMuted(director->currentPlayerSave.muteSound);
  if (!audio.Audible()) return;
  // The score and the effects are read as pieces of the scene's deferred
  // work: the page draws the menu's first frame without them, and the menu's
  // music starts some frames later (a phone's page stays silent until its
  // first touch anyway).
  GetScene().deferred.Add([this] { LoadMusic(); });
  GetScene().deferred.Add([this] { LoadEffects(); });
}

void SoundManager::LoadMusic() {
  Audio& audio = GetScene().audio;
  if (!audio.Music()) {
    const std::optional<nlohmann::json> json =
        ReadJson(GetScene().resources, musicFile, "no music");
    if (!json) return;
    Score score;
    std::string error;
    if (!ReadScore(*json, score, error)) {
      Log::Warning(std::string(musicFile) + " is skipped: " + error + "; no music");
      return;
    }
    audio.SetMusic(std::make_unique<MusicSequencer>(std::move(score)));
  }
  const Score& score = audio.Music()->GetScore();
  const auto find = [&](const char* name) {
    const int index = score.FindSection(name);
    if (index < 0)
      Log::Warning(std::string(musicFile) + " has no section \"" + name + "\"; the first plays");
    return index < 0 ? 0 : index;
  };
  sections = Sections{find("menu"), find("run"), score.FindSection("sting"), find("post"),
                      score.FindSection("newbest")};
}

void SoundManager::LoadEffects() {
  Audio& audio = GetScene().audio;
  bool allThere = true;
  for (int i = 0; i < kEffectCount; ++i) {
    effects[i] = audio.FindSound(kEffectNames[i]);
    allThere = allThere && effects[i];
  }
  if (allThere) return;
  const std::optional<nlohmann::json> json =
      ReadJson(GetScene().resources, effectsFile, "no sound effects");
  if (!json) return;
  std::vector<std::string> errors;
  const std::vector<SoundEffectRecipe> recipes = ReadSoundEffects(*json, errors);
  for (const std::string& e : errors)
    Log::Warning(std::string(effectsFile) + ": " + e + "; that sound is left out");
  // Each effect is synthesised a layer at a time, each layer a piece of the
  // scene's deferred work (a whole effect held a phone's frame some 50 ms):
  // the menu's first frame plays none (one asked for before it is made is silent).
  for (int i = 0; i < kEffectCount; ++i) {
    if (effects[i]) continue;
    const auto recipe =
        std::find_if(recipes.begin(), recipes.end(),
                     [i](const SoundEffectRecipe& r) { return r.name == kEffectNames[i]; });
    if (recipe == recipes.end()) {
      if (!Explained(*json, kEffectNames[i]))
        Log::Warning(std::string(effectsFile) + " has no sound effect \"" + kEffectNames[i] + "\"");
      continue;
    }
    auto r = std::make_shared<const SoundEffectRecipe>(*recipe);
    auto samples = std::make_shared<std::vector<float>>();
    DeferredWork& deferred = GetScene().deferred;
    deferred.Add([r, samples] { *samples = SoundEffectBuffer(*r); });
    for (std::size_t layer = 0; layer < r->layers.size(); ++layer)
      deferred.Add([r, samples, layer] { AddSoundEffectLayer(*r, layer, *samples); });
    deferred.Add([this, i, r, samples] {
      NormaliseSoundEffect(*samples);
      effects[i] = &GetScene().audio.AddSound(r->name, std::move(*samples));
    });
  }
}

void SoundManager::OnEnable() {
  SkinManager::OnSkinLockChange.Subscribe([this](const std::string& id) { OnSkinUnlocked(id); },
                                          this);
  GetScene().audio.SetMusicVolume(musicVolume);
}

void SoundManager::OnDisable() {
  SkinManager::OnSkinLockChange.Unsubscribe(static_cast<const void*>(this));
  Audio& audio = GetScene().audio;
  audio.SetMusicVolume(0.0f);
  audio.Stop(trembleVoice);
  trembleVoice = 0;
}

void SoundManager::Update() {
  MusicSequencer* music = GetScene().audio.Music();
  if (!music) return;
  FollowGame(*music);
  LogSection(*music);
}

// One line each time the music synthesised moves on (150 ms before it is heard).
void SoundManager::LogSection(const MusicSequencer& music) {
  if (music.Playing() == heardSection && music.Intensity() == heardIntensity) return;
  heardSection = music.Playing();
  heardIntensity = music.Intensity();
  const Time& time = GetScene().time;
  Log::Info("music: " + music.GetScore().sections[std::size_t(heardSection)].name + ", intensity " +
            std::to_string(heardIntensity) + ", at " +
            std::to_string(double(music.FramesRendered()) / kAudioSampleRate) +
            " s of music (frame " + std::to_string(time.frameCount) + ")");
}

// The section and intensity the game's state asks for; the sequencer starts
// them on its grid. Once the last heart is lost the sting plays (from the
// next beat) and leads into the post-game section by its "then".
void SoundManager::FollowGame(MusicSequencer& music) {
  const GameManager* director = GameManager::Instance();
  if (!director) return;
  const GameState state = director->CurrentGameState();
  const bool lost =
      state == GameState::Ending ||
      (state == GameState::InGame && director->Lives() <= 0 && director->didReviveThisRun);
  if (lost) {
    newBestAsked = false;
    if (!stung) music.Request(sections.sting, MusicSequencer::Quantum::Beat);
    stung = true;
    if (sections.sting < 0 ||
        (music.Playing() != sections.sting && music.Pending() != sections.sting))
      music.Request(sections.post);
    return;
  }
  stung = false;
  if (state == GameState::InMenu) {
    newBestAsked = false;
    music.Request(sections.menu);
    music.SetIntensity(0);
  } else {
    // The new-best sting plays out and leads back into the run by its "then".
    newBestAsked = newBestAsked &&
                   (music.Playing() == sections.newBest || music.Pending() == sections.newBest);
    // The base while the runner sets off, then a layer more at each stage.
    if (!newBestAsked) music.Request(sections.run);
    music.SetIntensity(state == GameState::InGame ? 1 + director->CurrentStage() : 0);
  }
}

float SoundManager::PanOf(Effect effect) const {
  if (effect == Effect::Tremble || effect == Effect::Slam || effect == Effect::Button) return 0.0f;
  const GameManager* director = GameManager::Instance();
  if (!director) return 0.0f;
  const SceneObject* runner = director->MainRunner();
  const Vec3 at = runner ? runner->transform.Position() : director->endPos;
  const std::optional<float> x = TrackView::ViewportX(GetScene(), at);
  return x ? std::clamp((*x * 2.0f - 1.0f) * panWidth, -1.0f, 1.0f) : 0.0f;
}

void SoundManager::Play(Effect effect, float pitch) {
  const SoundBuffer* sound = effects[static_cast<int>(effect)];
  if (!sound) return;
  ++playCounts[static_cast<int>(effect)];
  const VoiceId voice = GetScene().audio.Play(
      *sound, PlayParams{effectVolume, pitch, PanOf(effect), false, kEffectPriority});
  if (effect == Effect::Tremble) {
    GetScene().audio.Stop(trembleVoice);
    trembleVoice = voice;
  }
}

// The free skins the record receives at start-up make no sound.
void SoundManager::OnSkinUnlocked(const std::string& id) {
  const SkinManager* skins = SkinManager::Instance();
  const SkinData* data = skins ? skins->GetSkinData(id) : nullptr;
  if (data && data->unlockCondition != SkinData::UnlockCondition::none) Play(Effect::SkinUnlocked);
}

void SoundManager::PlayMedal(int index) {
  const int step = std::clamp(index, 0, kMedalSteps);
  Play(Effect::Medal, std::pow(2.0f, float(step) / 12.0f));
}

void SoundManager::PlayNewBest() {
  MusicSequencer* music = GetScene().audio.Music();
  if (!music || sections.newBest < 0 || musicVolume <= 0.0f) {
    Play(Effect::NewBest);
    return;
  }
  music->Request(sections.newBest, MusicSequencer::Quantum::Beat);
  newBestAsked = true;
  ++newBestStings;
}

void SoundManager::StopTremble() {
  GetScene().audio.Stop(trembleVoice);
  trembleVoice = 0;
}

void SoundManager::SetMusicVolume(float volume) {
  musicVolume = volume;
  GetScene().audio.SetMusicVolume(volume);
}

void SoundManager::SetMuted(bool muted) {
  GetScene().audio.SetMuted(muted);
  if (GameManager* director = GameManager::Instance()) {
    director->currentPlayerSave.muteSound = muted;
    director->Save();
  }
}

bool SoundManager::IsMuted() const { return GetScene().audio.Muted(); }

}  // namespace quobble
