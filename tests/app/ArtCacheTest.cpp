#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ArtCache.h"
#include "platform/Log.h"
#include "tests/TestFolder.h"

namespace quobble {
namespace {

// The cached pixels of a page of the one atlas in `folder`; the second
// page's file name ends in "-2".
std::filesystem::path PixelsFile(const std::filesystem::path& folder, int page = 0) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string stem = entry.path().stem().string();
    const bool second = stem.size() > 2 && stem.compare(stem.size() - 2, 2, "-2") == 0;
    if (entry.path().extension() == ".rgba" && second == (page == 1)) return entry.path();
  }
  ADD_FAILURE() << "no cached pixels in " << folder;
  return {};
}

// The whole picture of an atlas, read as the renderer reads it: in strips
// of 16 rows (the last one shorter when the height is not a multiple).
std::vector<Rgba8> ReadAll(const SpriteAtlas& atlas, int page) {
  const int width = atlas.Width(page), height = atlas.Height(page);
  std::vector<Rgba8> pixels(std::size_t(width) * std::size_t(height));
  for (int first = 0; first < height; first += 16) {
    const int rows = std::min(16, height - first);
    EXPECT_TRUE(atlas.ReadRows(first, rows, pixels.data() + std::size_t(first) * width, page));
  }
  return pixels;
}

// A second start reads back the atlas the first one baked, pixel for pixel,
// from the file as it is asked for, with the shaders beside it; a file cut
// short after the start fails the read instead of giving wrong pixels; a
// damaged pixel file is baked again, with a log line, and stored anew.
TEST(ArtCache, RestoresWhatItStoredAndBakesAgainOverADamagedFile) {
  const Resources content;
  const std::filesystem::path folder = FreshTestFolder("art-cache");
  const ArtSet baked = ArtCache::Load(content, folder);
  ASSERT_FALSE(baked.atlas.Picture().Empty());
  const ArtSet restored = ArtCache::Load(content, folder);
  EXPECT_TRUE(restored.atlas.Picture().Empty()) << "the pixels stay in the file";
  for (int page = 0; page < SpriteAtlas::kPages; ++page) {
    SCOPED_TRACE(page);
    ASSERT_FALSE(baked.atlas.Picture(page).Empty()) << "the game's art fills both pages";
    EXPECT_EQ(restored.atlas.Width(page), baked.atlas.Width(page));
    ASSERT_EQ(restored.atlas.Height(page), baked.atlas.Height(page));
    EXPECT_EQ(ReadAll(restored.atlas, page), baked.atlas.Picture(page).Pixels());
  }
  EXPECT_EQ(restored.atlas.Regions().size(), baked.atlas.Regions().size());
  // The full-screen shaders come with a restored set too.
  EXPECT_EQ(restored.shaders.count("channel_offset"), 1u);

  const std::uintmax_t size = std::filesystem::file_size(PixelsFile(folder));
  std::filesystem::resize_file(PixelsFile(folder), size / 2);
  std::vector<Rgba8> strip(std::size_t(restored.atlas.Width()) * 16);
  EXPECT_FALSE(restored.atlas.ReadRows(restored.atlas.Height() - 16, 16, strip.data()));
  std::filesystem::resize_file(PixelsFile(folder), size);
  const struct {
    const char* name;
    std::uintmax_t keep;  // bytes of the good file kept
    const char* overwrite;
  } damages[] = {{"truncated", size - 5, ""}, {"foreign header", size, "PNG"}, {"empty", 0, ""}};
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.name);
    const std::filesystem::path pixels = PixelsFile(folder);
    std::filesystem::resize_file(pixels, damage.keep);
    std::fstream(pixels, std::ios::in | std::ios::out | std::ios::binary) << damage.overwrite;
    LogCapture log;
    const ArtSet again = ArtCache::Load(content, folder);
    EXPECT_TRUE(log.Contains("is damaged; the art is baked again"));
    EXPECT_EQ(again.atlas.Picture().Pixels(), baked.atlas.Picture().Pixels()) << "baked";
    EXPECT_EQ(std::filesystem::file_size(PixelsFile(folder)), size) << "stored anew";
  }
  {
    SCOPED_TRACE("second page missing");
    std::filesystem::remove(PixelsFile(folder, 1));
    LogCapture log;
    const ArtSet again = ArtCache::Load(content, folder);
    EXPECT_TRUE(log.Contains("is damaged; the art is baked again"));
    EXPECT_EQ(again.atlas.Picture(1).Pixels(), baked.atlas.Picture(1).Pixels()) << "baked";
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace quobble
