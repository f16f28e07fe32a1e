#pragma once
// libpng backend of picture files. Implements writing an Image as an 8-bit
// RGBA PNG (also from rows handed over a strip at a time, so that a large
// picture never has to be in memory whole), and reading any PNG back as one.

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/render/Image.h"

namespace quobble {

class PngFile {
 public:
  // False (and a log line) when the file cannot be written.
  static bool Write(const Image& image, const std::filesystem::path& path);
  // Fills `count` rows from row `first` (0 the top), `width` pixels each, into `pixels`.
  using RowReader = std::function<void(int first, int count, Rgba8* pixels)>;
  // A width×height picture whose rows `read` gives, in strips from the top.
  static bool Write(int width, int height, const RowReader& read,
                    const std::filesystem::path& path);
  // The picture of the file, rows from the top; nothing (and a log line) when
  // it cannot be read.
  static std::optional<Image> Read(const std::filesystem::path& path);
};

}  // namespace quobble
