#include "platform/render/png/PngFile.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/Log.h"

namespace quobble {

namespace {

// zlib's fastest level with one cheap filter: a screenshot is written on the
// way out of a run, where the default adaptive filtering at level 6 took
// tens of milliseconds for a 1280x720 picture; the pixels are the same.
constexpr int kCompressionLevel = 1;

// The low-level writer, for its compression settings. Holds no object with a
// destructor between setjmp and libpng's longjmp on an error.
bool WriteRows(std::FILE* file, const Image& image, png_bytepp rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_init_io(png, file);
  png_set_compression_level(png, kCompressionLevel);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_IHDR(png, info, png_uint_32(image.Width()), png_uint_32(image.Height()), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_rows(png, info, rows);
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool PngFile::Write(const Image& image, const std::filesystem::path& path) {
  if (image.Empty()) {
    Log::Error("No picture to write to " + path.string());
    return false;
  }
  std::vector<png_bytep> rows(std::size_t(image.Height()));
  for (int y = 0; y < image.Height(); ++y)
    rows[std::size_t(y)] = const_cast<png_bytep>(reinterpret_cast<const png_byte*>(
        &image.Pixels()[std::size_t(y) * std::size_t(image.Width())]));
  std::FILE* file = std::fopen(path.string().c_str(), "wb");
  bool ok = file && WriteRows(file, image, rows.data());
  if (file && std::fclose(file) != 0) ok = false;
  if (!ok) Log::Error("Could not write " + path.string());
  return ok;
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
