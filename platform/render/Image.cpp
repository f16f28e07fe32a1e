#include "platform/render/Image.h"

#include <cassert>

namespace quobble {

void Image::Blit(const Image& source, int x, int y) {
  assert(x >= 0 && y >= 0 && x + source.width <= width && y + source.height <= height);
  for (int row = 0; row < source.height; ++row)
    for (int col = 0; col < source.width; ++col) At(x + col, y + row) = source.At(col, row);
}

Rgba8 Image::ToRgba8(Color c) {
  auto byte = [](float v) { return std::uint8_t(Clamp01(v) * 255.0f + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace quobble
