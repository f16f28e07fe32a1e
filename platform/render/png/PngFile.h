#pragma once
// libpng backend of picture files. Implements writing an Image as an 8-bit
// RGBA PNG, and reading any PNG back as one.

#include <filesystem>
#include <optional>

#include "platform/render/Image.h"

namespace quobble {

class PngFile {
 public:
  // False (and a log line) when the file cannot be written.
  static bool Write(const Image& image, const std::filesystem::path& path);
  // The picture of the file, rows from the top; nothing (and a log line) when
  // it cannot be read.
  static std::optional<Image> Read(const std::filesystem::path& path);
};

}  // namespace quobble
