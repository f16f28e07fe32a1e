/*
 * Loads the pattern library and lists it in one pass, counting the ordinary patterns on the way so
 * that the histogram can follow the list.
 */
#include "app/PatternReport.h"

#include <iomanip>
#include <map>
#include <string>

#include "terrain/BlockManager.h"
#include "terrain/PatternLoader.h"

namespace quobble {
namespace {

// A marker counts wherever it stands in the name. Patterns that fail this test are still listed,
// just not counted.
bool IsOrdinary(const PatternData& p) {
  return p.active && p.name.find(BlockManager::patternSpecial) == std::string::npos &&
         p.name.find(BlockManager::patternLandmark) == std::string::npos;
}

}  // namespace

int RunPatternReport(const Resources& resources, std::ostream& out) {
  const std::vector<PatternData> library = PatternLoader::LoadFolder(resources);
  // The map is sorted, so rows come out by rising difficulty; patterns share a row when their
  // difficulties are exactly equal.
  std::map<float, int> histogram;
  for (const PatternData& p : library) {
    out << p.name << ' ' << p.Difficulty() << ' ' << p.KillColumns() << ' ' << p.Width() << ' '
        << RatingName(p.rating) << (p.customPattern ? " custom" : "") << '\n';
    if (IsOrdinary(p)) ++histogram[p.Difficulty()];
  }
  out << "histogram of ordinary pattern difficulties\n";
  for (const auto& [difficulty, count] : histogram)
    out << std::setw(6) << difficulty << ' ' << std::setw(3) << count << ' '
        << std::string(std::size_t(count), '#') << '\n';
  return 0;
}

}  // namespace quobble
