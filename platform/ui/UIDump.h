#pragma once
// A JSON record of every UI element that is visible (shown, alpha > 0 and at
// least partly on screen): its path of object names from its canvas, its kind
// ("text", "image" or "button"), its rectangle in screen pixels as
// [x, y, width, height] with the origin at the top left (as in a screenshot),
// its alpha and colour ([r, g, b, a], 0..1), and for texts the string, the
// font, the number of characters the font had no glyph for, the em size and
// the first line's ink height in screen pixels after autoSize, the number of
// lines, the outline's colour and width in screen pixels, and the laid-out
// lines' rectangle. Lays the canvases out first.

#include <nlohmann/json.hpp>

#include "platform/ui/UIScreen.h"

namespace quobble {

class Scene;

class UIDump {
 public:
  static nlohmann::json Build(const Scene& scene, const UIScreen& screen);
  // Lays the canvases and every shown text out as drawing would, without a
  // record: a run without a window calls it before the frames it dumps, so
  // that what is placed by the last layout stands as a window shows it.
  static void LayOut(const Scene& scene, const UIScreen& screen);
};

}  // namespace quobble
