#include "platform/render/png/PngFile.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/Log.h"

namespace quobble {

bool PngFile::Write(const Image& image, const std::filesystem::path& path) {
  if (image.Empty()) {
    Log::Error("No picture to write to " + path.string());
    return false;
  }
  png_image out{};
  out.version = PNG_IMAGE_VERSION;
  out.width = png_uint_32(image.Width());
  out.height = png_uint_32(image.Height());
  out.format = PNG_FORMAT_RGBA;
  const int ok =
      png_image_write_to_file(&out, path.string().c_str(), 0, image.Pixels().data(), 0, nullptr);
  if (!ok) Log::Error("Could not write " + path.string() + ": " + out.message);
  png_image_free(&out);
  return ok != 0;
}

std::optional<Image> PngFile::Read(const std::filesystem::path& path) {
  png_image in{};
  in.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&in, path.string().c_str())) {
    Log::Error("Could not read " + path.string() + ": " + in.message);
    png_image_free(&in);
    return std::nullopt;
  }
  in.format = PNG_FORMAT_RGBA;
  Image image(int(in.width), int(in.height));
  const int ok = png_image_finish_read(&in, nullptr, image.Pixels().data(), 0, nullptr);
  if (!ok) Log::Error("Could not read " + path.string() + ": " + in.message);
  png_image_free(&in);
  if (!ok) return std::nullopt;
  return image;
}

}  // namespace quobble
