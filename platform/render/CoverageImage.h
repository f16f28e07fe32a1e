#pragma once
// A one-channel picture in memory: 0..255 coverage per pixel, rows from the
// top. Glyphs are white where they cover, so their picture needs no colour:
// a quarter of an RGBA8 picture's memory, in the renderer's texture too.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quobble {

class CoverageImage {
 public:
  CoverageImage() = default;
  CoverageImage(int w, int h) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h)) {}

  int Width() const { return width; }
  int Height() const { return height; }
  bool Empty() const { return pixels.empty(); }
  std::uint8_t& At(int x, int y) {
    return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
  }
  std::uint8_t At(int x, int y) const {
    return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
  }
  const std::vector<std::uint8_t>& Pixels() const { return pixels; }
  // Appends `rows` empty rows at the bottom; the pixels above keep their places.
  void AddRows(int rows) {
    height += rows;
    pixels.resize(std::size_t(width) * std::size_t(height));
  }

 private:
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

}  // namespace quobble
