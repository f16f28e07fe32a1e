#pragma once
// The limits of the music score and the sound effects (see Score.h and
// SoundEffectRecipe.h for their formats), checked before anything is built
// or rendered: a score or an effect beyond any of them is refused whole with
// a message, so a damaged file can neither ask for more memory or time than
// the game has nor convert a number out of its type's range.
//
// Every number is checked as a double against its range before a reader
// turns it into a float or an int. Counts and text lengths are checked on
// the parsed JSON; what only the built notes tell (the seconds of sound to
// synthesise) is checked on them, before a sample is rendered.

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace quobble {

struct Score;
struct SoundEffectRecipe;

class AudioContentCheck {
 public:
  // Both files.
  static constexpr std::size_t kMaxFileBytes = 1u << 20;
  static constexpr int kMaxDepth = 8;                 // levels of arrays and objects
  static constexpr std::size_t kMaxNameLength = 128;  // bytes of an instrument, pattern or effect

  // The score.
  static constexpr std::size_t kMaxInstruments = 32;
  static constexpr std::size_t kMaxPatterns = 512;
  static constexpr std::size_t kMaxPatternText = 4096;  // bytes of one bar's steps
  static constexpr std::size_t kMaxSections = 32;
  static constexpr std::size_t kMaxTracks = 32;        // of one section
  static constexpr std::size_t kMaxBarEntries = 1024;  // entries of one track's "bars"
  static constexpr int kMaxBars = 1024;                // bars of one track, repeats counted
  static constexpr std::size_t kMaxSteps = 1u << 17;   // steps of all tracks: at most one note each
  static constexpr double kMaxLoopSeconds = 300.0;     // one section, before it repeats or moves on
  // Seconds of sound of all the notes together, release included: what the
  // sections ask of the synthesis.
  static constexpr double kMaxNoteSeconds = 4000.0;
  // Seconds of sound of the notes that ring on past their section's end, over
  // what follows.
  static constexpr double kMaxTailSeconds = 60.0;

  // The sound effects.
  static constexpr std::size_t kMaxEffects = 64;
  static constexpr std::size_t kMaxLayers = 64;      // of one effect
  static constexpr double kMaxEffectSeconds = 10.0;  // one effect, release included
  // Seconds of all the layers of all the effects: all are made at start-up
  // (the shipped effects: 19 s).
  static constexpr double kMaxEffectLayerSeconds = 120.0;

  // A patch's keys (SynthPatch.h): types and ranges.
  static bool CheckPatch(const nlohmann::json& patch, std::string& error);

  // The score's grid, instruments, patterns, sections and tracks, with the
  // bars each track lasts and each section's seconds, before any note is made.
  static bool CheckScore(const nlohmann::json& score, std::string& error);
  // The built notes' seconds of sound and of tails, before any is rendered.
  static bool CheckScoreCost(const Score& score, std::string& error);

  // The effects file's shape and its number of effects.
  static bool CheckEffectsFile(const nlohmann::json& file, std::string& error);
  // One effect: its layers, their numbers and its seconds.
  static bool CheckEffect(const nlohmann::json& effect, std::string& error);
  // One read effect's seconds, release included.
  static bool CheckEffectLength(const SoundEffectRecipe& effect, std::string& error);
  // All the read effects' layer seconds together.
  static bool CheckEffectsCost(const std::vector<SoundEffectRecipe>& effects, std::string& error);
};

}  // namespace quobble
