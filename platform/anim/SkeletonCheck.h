#pragma once
// The limits of a skeleton file (format in SkeletonJson.h), checked while it
// is read; a file beyond any of them is refused whole and the placeholder
// stands in:
// - the text nests at most kMaxDepth levels, every number of it is within
//   ±kMaxNumber (so none overflows the float or int it becomes) and every
//   list or object holds at most kMaxEntries entries;
// - bones: at most kMaxBones, names unique, position within ±kMaxOffset,
//   scale of kMinScale..kMaxScale either way (a negative scale mirrors);
// - slots: at most kMaxSlots, names unique; skins, animations, and the
//   attachments of a skin's slot: names unique;
// - animations: a duration of 0..kMaxDuration s, more than 0 for one that
//   loops; key times from 0 to kMaxDuration, in order (equal times allowed);
//   translations within ±kMaxOffset.

#include <cstddef>

#include "platform/JsonCursor.h"

namespace quobble {

class SkeletonCheck {
 public:
  static constexpr std::size_t kMaxFileBytes = 4u << 20;
  static constexpr int kMaxDepth = 10;         // levels of arrays and objects
  static constexpr double kMaxNumber = 1.0e6;  // any number of the file
  static constexpr double kMaxOffset = 100.0;  // world units
  static constexpr double kMinScale = 1.0e-3;  // a bone's setup scale, either sign
  static constexpr double kMaxScale = 1.0e3;
  static constexpr double kMaxDuration = 600.0;  // s
  static constexpr std::size_t kMaxBones = 256;
  static constexpr std::size_t kMaxSlots = 256;
  static constexpr std::size_t kMaxEntries = 1u << 16;  // of any list or object

  static constexpr JsonCursor::Limits kTextLimits{kMaxDepth, kMaxEntries, kMaxNumber};
};

}  // namespace quobble
