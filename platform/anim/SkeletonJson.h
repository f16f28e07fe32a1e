#pragma once
// Reads our skeleton file format (JSON):
//
//   { "skeleton": "runner",
//     "bones": [ { "name": "root" },
//                { "name": "hip", "parent": "root", "x": 0, "y": 0.45,
//                  "rotation": 90, "scaleX": 1, "scaleY": 1, "length": 0.1 }, ... ],
//              parents are listed before their children
//     "slots": [ { "name": "torso", "bone": "torso", "attachment": "torso",
//                  "color": "#ffffffff" }, ... ],      setup draw order, back to front
//     "skins": { "Base": { "<slot>": { "<attachment>": ATTACHMENT, ... }, ... }, ... },
//     "events": [ "Left_Step", ... ],
//     "animations": { "<name>": ANIMATION, ... } }
//
// ATTACHMENT: a region { "sprite": "atlas name", "x", "y", "rotation",
// "width", "height" } (centre, angle and size in bone space), or a mesh
// { "type": "mesh", "sprite", "vertices": [x, y, ...], "uvs": [u, v, ...],
// "triangles": [i, ...] }.
//
// ANIMATION: { "duration": s (default: the last key), "loop": bool,
//   "bones": { "<bone>": { "rotate": [ {"time", "angle", "curve"} ],
//                          "translate": [ {"time", "x", "y", "curve"} ],
//                          "scale": [ {"time", "x", "y", "curve"} ] } },
//   "slots": { "<slot>": { "color": [ {"time", "color", "curve"} ],
//                          "attachment": [ {"time", "name"} ] } },   name null: none
//   "drawOrder": [ {"time", "order": ["<slot>", ...]} ],  every slot, or [] for setup
//   "events": [ {"time", "name"} ] }
// A key's "curve" is "linear" (default), "stepped" or [cx1, cy1, cx2, cy2].
//
// The parts (bones, slots, ...) may come in any order, each once; the names
// of bones, slots, skins, animations and a skin's attachments are unique.
//
// A file that cannot be read, does not parse, names what does not exist or
// is beyond the limits of SkeletonCheck is logged with its name and the
// problem (and the line it is found on), and the placeholder stands in for it.

#include <optional>
#include <string>

#include "platform/anim/SkeletonData.h"

namespace quobble {

class Resources;

class SkeletonJson {
 public:
  // The skeleton in `json`, or nothing with a log line naming `what` and the problem.
  static std::optional<SkeletonData> Parse(const std::string& json, const std::string& what);
  // The file's skeleton, or the placeholder (logged) when it is missing or malformed.
  static SkeletonData Load(const Resources& resources, const std::string& relativePath);
  // A plain magenta card on one bone, with one skin named "Base": plainly not
  // the real figure, and drawable with any atlas.
  static SkeletonData Placeholder();
};

}  // namespace quobble
