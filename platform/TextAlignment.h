#pragma once
// Where a line sits in its box: the box's left, centre or right edge. The
// edges are the reading start and end only by coincidence: a right-to-left
// line aligned Left still starts at the box's left edge.

namespace quobble {

enum class TextAlignment { Left, Center, Right };

}  // namespace quobble
