#pragma once
// Reads the pattern library: one JSON file per pattern in
// content/Templates/Patterns/.
//
//   {
//     "name": "BlockPattern_Easy_01",          unique; its role comes from it
//     "rating": "Easy",                        Unrated, Easy, Medium, Hard, VeryHard
//     "customPattern": true,                   optional, default false
//     "active": true,                          optional, default true
//     "floor":   [0, 0, [0, 0.5], 0.5, ...],   one entry per column
//     "ceiling": [3, 3, 1.5, ...],             the same number of columns
//     "triggers": [{"kind": "SmashTrigger", "position": [4, 1.5], "size": [1, 4],
//                   "settings": {"landmark": true}}],
//     "sprites": [{"sprite": "prompt_left", "position": [3, 2], "size": [1, 1]}],
//     "anchors": {"flag": [10, 1]}
//   }
//
// A column is a number h (a flat surface at height h), a pair [l, r] (the
// surface runs from height l at its left end to r at its right end), or
// {"outline": [[x, y], ...]} (the block's own outline, local to the column's
// centre, point 0 and 1 being the surface ends). The compact forms become
// 4-point outlines whose body reaches kBodyDepth away from the corridor.
//
// Trigger kinds: StartTrigger, MenuTrigger, PostgameTrigger (entrance),
// TutorialTrigger (isButtonTrigger, isLastTrigger, buttonType "accelerate" or
// "decelerate", showTime), SmashTrigger (onStay, tutorial, landmark).

#include <optional>
#include <string>
#include <vector>

#include "terrain/PatternData.h"

namespace quobble {

class Resources;

class PatternLoader {
 public:
  static constexpr const char* kFolder = "Templates/Patterns";
  static constexpr float kBodyDepth = 6.0f;  // world units below a floor / above a ceiling surface

  // The pattern in `text`, or nothing with `error` saying what is wrong.
  static std::optional<PatternData> Parse(const std::string& text, const std::string& file,
                                          std::string& error);
  // Every pattern of the folder in name order. A file that does not parse, or
  // whose name was already loaded, is skipped with one warning naming it.
  static std::vector<PatternData> LoadFolder(const Resources& resources);
};

}  // namespace quobble
