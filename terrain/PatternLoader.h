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
//
// Limits (a file beyond any of them is skipped with one Warning naming it):
// at most kMaxFileBytes and kMaxDepth levels of nesting; 1..kMaxColumns
// columns, each ceiling above its floor at both surface ends; heights and outline y within
// ±kMaxHeight, outline x within ±kMaxOutlineX; an outline of 3..kMaxOutlinePoints points that is a
// simple polygon of edges of at least OutlineCheck::kMinEdge, at least kMinArea and kMinThickness
// (a point repeating the one before it is dropped, with a Warning); positions x within
// ±(kMaxColumns + 8) and y within ±kMaxHeight; sizes kMinSize..kMaxSize;
// showTime 0..kMaxShowTime s; at most kMaxListEntries triggers, sprites and
// anchors; a name of at most kMaxNameLength bytes. Every number must be finite.

#include <cstddef>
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

  static constexpr std::size_t kMaxFileBytes = 256u << 10;
  static constexpr int kMaxDepth = 8;
  static constexpr std::size_t kMaxColumns = 1000;
  static constexpr float kMaxHeight = 50.0f;   // world units
  static constexpr float kMaxOutlineX = 4.0f;  // world units from the column's centre
  static constexpr std::size_t kMaxOutlinePoints = 32;
  static constexpr float kMinSize = 0.05f;      // world units
  static constexpr float kMaxSize = 100.0f;     // world units
  static constexpr float kMaxShowTime = 60.0f;  // s
  static constexpr std::size_t kMaxListEntries = 256;
  static constexpr std::size_t kMaxNameLength = 128;

  // The pattern in `text`, or nothing with `error` saying what is wrong.
  static std::optional<PatternData> Parse(const std::string& text, const std::string& file,
                                          std::string& error);
  // Every pattern of the folder in name order. A file that does not parse, or
  // whose name was already loaded, is skipped with one warning naming it.
  static std::vector<PatternData> LoadFolder(const Resources& resources);
};

}  // namespace quobble
