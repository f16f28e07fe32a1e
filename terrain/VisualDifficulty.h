#pragma once
// The designer's rating of a pattern; it scales the difficulty by its
// multiplier (GlobalSettings::visualDifficultyMult_*).
namespace quobble {
enum class VisualDifficulty { Unrated = 0, Easy = 1, Medium = 2, Hard = 3, VeryHard = 4 };
}  // namespace quobble
