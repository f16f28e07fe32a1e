#pragma once
// libpng backend of picture files. Implements writing an Image as an 8-bit
// RGBA PNG.

#include <filesystem>

#include "platform/render/Image.h"

namespace quobble {

class PngFile {
 public:
  // False (and a log line) when the file cannot be written.
  static bool Write(const Image& image, const std::filesystem::path& path);
};

}  // namespace quobble
