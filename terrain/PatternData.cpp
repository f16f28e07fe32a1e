/*
 * Derives a pattern's difficulty from its shape: Clearance measures one column, KillColumns counts
 * the tight ones, and Difficulty scales that count by the rating.
 */
#include "terrain/PatternData.h"

#include <cmath>

#include "core/GlobalSettings.h"
#include "terrain/BlockPattern.h"

namespace quobble {

float PatternData::Clearance(int column) const {
  const std::vector<Vec2>& f = floor[std::size_t(column)];
  const std::vector<Vec2>& c = ceiling[std::size_t(column)];
  // Only the first two points of each outline count, so both need at least two. Floor heights 0
  // and 1 under a ceiling at 3 and 3 give |0.5 - 3| = 2.5.
  return std::abs((f[0].y + f[1].y) * 0.5f - (c[0].y + c[1].y) * 0.5f);
}

int PatternData::KillColumns() const {
  int n = 0;
  // A gap exactly equal to the smash distance counts as a kill column.
  for (int i = 0; i < Width(); ++i) n += Clearance(i) <= GlobalSettings::smashDistance ? 1 : 0;
  return n;
}

float PatternData::Difficulty() const {
  return float(KillColumns()) * BlockPattern::DifficultyMultiplier(rating);
}

// With duplicate names the first wins. The pointer leads into anchors, so it lasts only while that
// list is unchanged.
const AnchorData* PatternData::FindAnchor(const std::string& anchorName) const {
  for (const AnchorData& a : anchors)
    if (a.name == anchorName) return &a;
  return nullptr;
}

const char* RatingName(VisualDifficulty rating) {
  switch (rating) {
    case VisualDifficulty::Easy: return "Easy";
    case VisualDifficulty::Medium: return "Medium";
    case VisualDifficulty::Hard: return "Hard";
    case VisualDifficulty::VeryHard: return "VeryHard";
    default: return "Unrated";
  }
}

}  // namespace quobble
