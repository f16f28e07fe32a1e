#pragma once
// A pattern as its file describes it, before any scene object exists. The
// loader (PatternLoader) fills it; the terrain manager builds the pattern's
// object tree from it and rates it without instancing it.
//
// Pattern coordinates: x = column index (column i is centred on x = i), y up;
// the first floor block's left surface end is at y = 0 so patterns join flush.
// Block outlines are local to their column centre.

#include <string>
#include <vector>

#include "platform/Math.h"
#include "terrain/VisualDifficulty.h"

namespace quobble {

enum class TriggerKind { Start, Menu, Postgame, Tutorial, Smash };

struct TriggerData {
  TriggerKind kind = TriggerKind::Start;
  Vec2 position;          // centre, pattern coordinates
  Vec2 size{1.0f, 4.0f};  // world units
  // Settings; each kind reads its own.
  bool entrance = true;         // postgame
  bool isButtonTrigger = true;  // tutorial
  bool isLastTrigger = false;   // tutorial
  int buttonType = 0;           // tutorial: 0 accelerate (right), 1 decelerate (left)
  float showTime = 1.5f;        // tutorial, s real
  bool onStay = false;          // smash
  bool tutorial = false;        // smash
  bool landmark = false;        // smash
};

struct SpriteData {
  std::string sprite;  // name in the sprite atlas
  Vec2 position;       // pattern coordinates
  Vec2 size{1.0f, 1.0f};
};

struct AnchorData {
  std::string name;  // e.g. "position1", "flag", "stat1Pos", "sign"
  Vec2 position;     // pattern coordinates
};

struct PatternData {
  std::string name;
  std::string file;  // where it came from, for messages
  VisualDifficulty rating = VisualDifficulty::Unrated;
  bool customPattern = false;
  bool active = true;                      // an inactive pattern is not part of the game
  std::vector<std::vector<Vec2>> floor;    // one outline per column
  std::vector<std::vector<Vec2>> ceiling;  // same number of columns
  std::vector<TriggerData> triggers;
  std::vector<SpriteData> sprites;
  std::vector<AnchorData> anchors;

  int Width() const { return int(floor.size()); }
  // Same rule as BlockPattern::Clearance, on the file's numbers.
  float Clearance(int column) const;
  int KillColumns() const;
  float Difficulty() const;
  const AnchorData* FindAnchor(const std::string& anchorName) const;
};

const char* RatingName(VisualDifficulty rating);

}  // namespace quobble
