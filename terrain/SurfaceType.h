#pragma once
// How a block's walking surface runs from its left end to its right end.
namespace quobble {
enum class SurfaceType { flat = 0, halfUp = 1, fullUp = 2, halfDown = 3, fullDown = 4 };
}  // namespace quobble
