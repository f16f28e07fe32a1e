#pragma once
// An RGBA8 picture in memory, rows from the top (the order PNG files use).

#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace quobble {

struct Rgba8 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
  constexpr bool operator==(const Rgba8&) const = default;
};

class Image {
 public:
  Image() = default;
  Image(int w, int h) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h)) {}

  int Width() const { return width; }
  int Height() const { return height; }
  bool Empty() const { return pixels.empty(); }
  Rgba8& At(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
  const Rgba8& At(int x, int y) const {
    return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
  }
  const std::vector<Rgba8>& Pixels() const { return pixels; }
  std::vector<Rgba8>& Pixels() { return pixels; }
  // Appends `rows` transparent rows at the bottom; the pixels above keep their places.
  void AddRows(int rows) {
    height += rows;
    pixels.resize(std::size_t(width) * std::size_t(height));
  }
  // Copies `source` with its top-left corner at (x, y); the caller keeps it inside.
  void Blit(const Image& source, int x, int y);

  static Rgba8 ToRgba8(Color c);

 private:
  int width = 0;
  int height = 0;
  std::vector<Rgba8> pixels;
};

}  // namespace quobble
