#pragma once
// Clips the graphics of its element and of every element under it to the
// element's rectangle: a scrolling strip's items never draw outside their
// panel. Nested clips intersect. Axis-aligned quads are cut (texture
// coordinates follow the cut); a turned quad is kept whole while it touches
// the rectangle and left out once it lies wholly outside.

#include "platform/Component.h"

namespace quobble {

class UIClip : public Component {};

}  // namespace quobble
