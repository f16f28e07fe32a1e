#include "platform/render/png/PngFile.h"

#include <png.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <vector>

#include "platform/Log.h"

namespace quobble {

namespace {

// zlib's fastest level with one cheap filter: a screenshot is written on the
// way out of a run, where the default adaptive filtering at level 6 took
// tens of milliseconds for a 1280x720 picture; the pixels are the same.
constexpr int kCompressionLevel = 1;

constexpr int kStripRows = 16;  // rows asked of the reader at a time

// The low-level writer, for its compression settings: the rows go to libpng a
// strip at a time through `strip` (kStripRows rows of `width` pixels). Holds
// no object with a destructor between setjmp and libpng's longjmp on an error.
bool WriteStrips(std::FILE* file, int width, int height, const PngFile::RowReader& read,
                 Rgba8* strip) {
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
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int first = 0; first < height; first += kStripRows) {
    const int count = std::min(kStripRows, height - first);
    read(first, count, strip);
    for (int row = 0; row < count; ++row)
      png_write_row(
          png, reinterpret_cast<png_const_bytep>(strip + std::size_t(row) * std::size_t(width)));
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool PngFile::Write(const Image& image, const std::filesystem::path& path) {
  const std::size_t width = std::size_t(image.Width());
  const RowReader copy = [&image, width](int first, int count, Rgba8* pixels) {
    const auto from = image.Pixels().begin() + std::ptrdiff_t(std::size_t(first) * width);
    std::copy(from, from + std::ptrdiff_t(std::size_t(count) * width), pixels);
  };
  return Write(image.Width(), image.Height(), copy, path);
}

bool PngFile::Write(int width, int height, const RowReader& read,
                    const std::filesystem::path& path) {
  if (width <= 0 || height <= 0) {
    Log::Error("No picture to write to " + path.string());
    return false;
  }
  std::vector<Rgba8> strip(std::size_t(width) * std::size_t(kStripRows));
  std::FILE* file = std::fopen(path.string().c_str(), "wb");
  bool ok = file && WriteStrips(file, width, height, read, strip.data());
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
