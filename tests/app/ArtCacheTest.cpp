#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/ArtCache.h"
#include "platform/Log.h"
#include "tests/TestFolder.h"

namespace quobble {
namespace {

// The cached pixels of the one atlas in `folder`.
std::filesystem::path PixelsFile(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".rgba") return entry.path();
  ADD_FAILURE() << "no cached pixels in " << folder;
  return {};
}

// A second start reads back the atlas the first one baked, pixel for pixel,
// with the shaders beside it;
// a damaged pixel file is baked again, with a log line, and stored anew.
TEST(ArtCache, RestoresWhatItStoredAndBakesAgainOverADamagedFile) {
  const Resources content;
  const std::filesystem::path folder = FreshTestFolder("art-cache");
  const ArtSet baked = ArtCache::Load(content, folder);
  ASSERT_FALSE(baked.atlas.Picture().Empty());
  const ArtSet restored = ArtCache::Load(content, folder);
  EXPECT_EQ(restored.atlas.Picture().Pixels(), baked.atlas.Picture().Pixels());
  EXPECT_EQ(restored.atlas.Regions().size(), baked.atlas.Regions().size());
  // The full-screen shaders come with a restored set too.
  EXPECT_EQ(restored.shaders.count("channel_offset"), 1u);

  const std::uintmax_t size = std::filesystem::file_size(PixelsFile(folder));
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
    EXPECT_EQ(again.atlas.Picture().Pixels(), baked.atlas.Picture().Pixels());
    EXPECT_EQ(std::filesystem::file_size(PixelsFile(folder)), size) << "stored anew";
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace quobble
