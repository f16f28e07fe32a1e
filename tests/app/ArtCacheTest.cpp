#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ArtCache.h"
#include "platform/DeferredWork.h"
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

// Every region as text: its name, corners and pixel size.
std::vector<std::string> RegionList(const SpriteAtlas& atlas) {
  std::vector<std::string> list;
  for (const auto& [name, r] : atlas.Regions())
    list.push_back(name + " " + std::to_string(r.uvMin.x) + " " + std::to_string(r.uvMin.y) + " " +
                   std::to_string(r.uvMax.x) + " " + std::to_string(r.uvMax.y) + " " +
                   std::to_string(r.pixelWidth) + "x" + std::to_string(r.pixelHeight));
  return list;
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

// The first start bakes the atlas a page at a time into the cache and reads
// it from there, as a second start does: both give the pixels and regions of
// the atlas baked whole in memory, from the file as they are asked for, with
// the shaders beside them; a file cut short after the start fails the read
// instead of giving wrong pixels; a damaged pixel file is baked again, with a
// log line, and stored anew.
TEST(ArtCache, RestoresWhatItStoredAndBakesAgainOverADamagedFile) {
  const Resources content;
  const std::filesystem::path folder = FreshTestFolder("art-cache");
  const ArtSet inMemory = ArtBaker::Bake(content);
  const ArtSet baked = ArtCache::Load(content, folder);
  const ArtSet restored = ArtCache::Load(content, folder);
  for (const ArtSet* set : {&baked, &restored}) {
    SCOPED_TRACE(set == &baked ? "baked" : "restored");
    EXPECT_TRUE(set->atlas.Picture().Empty()) << "the pixels stay in the file";
    for (int page = 0; page < SpriteAtlas::kPages; ++page) {
      SCOPED_TRACE(page);
      ASSERT_FALSE(inMemory.atlas.Picture(page).Empty()) << "the game's art fills both pages";
      EXPECT_EQ(set->atlas.Width(page), inMemory.atlas.Width(page));
      ASSERT_EQ(set->atlas.Height(page), inMemory.atlas.Height(page));
      EXPECT_EQ(ReadAll(set->atlas, page), inMemory.atlas.Picture(page).Pixels());
    }
    EXPECT_EQ(RegionList(set->atlas), RegionList(inMemory.atlas));
  }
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
    EXPECT_EQ(ReadAll(again.atlas, 0), inMemory.atlas.Picture(0).Pixels()) << "baked";
    EXPECT_EQ(std::filesystem::file_size(PixelsFile(folder)), size) << "stored anew";
  }
  {
    SCOPED_TRACE("second page missing");
    std::filesystem::remove(PixelsFile(folder, 1));
    LogCapture log;
    const ArtSet again = ArtCache::Load(content, folder);
    EXPECT_TRUE(log.Contains("is damaged; the art is baked again"));
    EXPECT_EQ(ReadAll(again.atlas, 1), inMemory.atlas.Picture(1).Pixels()) << "baked";
  }
  std::filesystem::remove_all(folder);
}

// The cache lives in the data folder: a pixel file replaced by a link (here to
// a good copy outside the folder) or a FIFO is not read, does not block, and
// is baked again into a regular file; the link's target is left alone.
TEST(ArtCache, ALinkOrAFifoInTheCacheIsBakedOverAndNeverFollowed) {
  const Resources content;
  const std::filesystem::path folder = FreshTestFolder("art-cache-links");
  const std::filesystem::path outside = folder.string() + "-outside";
  std::filesystem::create_directories(outside);
  ArtCache::Load(content, folder);
  const std::filesystem::path pixels = PixelsFile(folder);
  const std::uintmax_t size = std::filesystem::file_size(pixels);
  std::filesystem::copy_file(pixels, outside / "copy.rgba");
  for (bool fifo : {false, true}) {
    SCOPED_TRACE(fifo ? "FIFO" : "link");
    std::filesystem::remove(pixels);
    if (fifo)
      ASSERT_EQ(::mkfifo(pixels.c_str(), 0644), 0);
    else
      std::filesystem::create_symlink(outside / "copy.rgba", pixels);
    LogCapture log;
    ArtCache::Load(content, folder);
    EXPECT_TRUE(log.Contains("is damaged; the art is baked again"));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(pixels)));
    EXPECT_EQ(std::filesystem::file_size(pixels), size);
  }
  EXPECT_EQ(std::filesystem::file_size(outside / "copy.rgba"), size);
  std::filesystem::remove_all(folder);
  std::filesystem::remove_all(outside);
}

// The build's baked art serves every start with the same art and is only
// read; a start whose art differs (here: one file changed) says so, bakes its
// own into the cache and leaves the shipped folder as it was.
TEST(ArtCache, ReadsTheShippedArtAndBakesOnlyArtThatDiffers) {
  const std::filesystem::path folder = FreshTestFolder("art-cache-shipped");
  const std::filesystem::path shipped = folder / "shipped", cache = folder / "cache";
  const Resources content;
  ASSERT_TRUE(ArtCache::Bake(content, shipped));
  auto files = [](const std::filesystem::path& at) {
    std::vector<std::string> list;
    if (std::filesystem::exists(at))
      for (const auto& entry : std::filesystem::directory_iterator(at))
        list.push_back(entry.path().filename().string() + " " + std::to_string(entry.file_size()) +
                       " " +
                       std::to_string(static_cast<long long>(
                           entry.last_write_time().time_since_epoch().count())));
    std::sort(list.begin(), list.end());
    return list;
  };
  const std::vector<std::string> shippedFiles = files(shipped);
  const ArtSet inMemory = ArtBaker::Bake(content);
  ArtSources fromShipped;
  fromShipped.shipped = shipped;
  {
    LogCapture log;
    const ArtSet set = ArtCache::Load(content, cache, fromShipped);
    EXPECT_FALSE(log.Contains("baked art"));
    EXPECT_TRUE(files(cache).empty()) << "nothing baked or written";
    for (int page = 0; page < SpriteAtlas::kPages; ++page)
      EXPECT_EQ(ReadAll(set.atlas, page), inMemory.atlas.Picture(page).Pixels()) << page;
  }
  const std::filesystem::path other = folder / "content";
  std::filesystem::copy(content.Folder(), other, std::filesystem::copy_options::recursive);
  std::ofstream(other / "Art/Sprites/dot.json", std::ios::app) << "\n";
  {
    LogCapture log;
    ArtCache::Load(Resources(other), cache, fromShipped);
    EXPECT_TRUE(log.Contains("is missing or was baked from other art"));
    EXPECT_EQ(files(cache).size(), 3u) << "baked and cached";
  }
  EXPECT_EQ(files(shipped), shippedFiles);
  std::filesystem::remove_all(folder);
}

// The files of the one atlas in a cache folder: regions and pixel files.
bool HasRegions(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".json") return true;
  return false;
}

// A start that holds work back bakes and stores the first page at once and
// leaves the second to the held work, in pieces (a sprite each, then the
// file's parts): the cache is not complete (no regions) until they have run.
// Whether the pieces run or the page is read first (drawn before they ran),
// its pixels are the atlas baked whole, the cache is complete after, and the
// next start reads it. Where the second page cannot be written (the folder
// gone), it stays in memory and the cache incomplete, with a log line.
TEST(ArtCache, AStartThatHoldsWorkBackPaintsTheSecondPageLater) {
  const Resources content;
  const ArtSet inMemory = ArtBaker::Bake(content);
  const struct {
    const char* name;
    bool readFirst;
    bool folderGone;
  } cases[] = {{"pieces run first", false, false},
               {"read before the pieces ran", true, false},
               {"folder gone before the store", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path folder = FreshTestFolder(std::string("art-") + c.name);
    DeferredWork later;
    later.HoldBack();
    ArtSources sources;
    sources.later = &later;
    const ArtSet set = ArtCache::Load(content, folder, sources);
    EXPECT_EQ(ReadAll(set.atlas, 0), inMemory.atlas.Picture(0).Pixels());
    EXPECT_EQ(RegionList(set.atlas), RegionList(inMemory.atlas));
    EXPECT_GT(later.Pending(), inMemory.atlas.Placements(1).size() + 2)
        << "a piece a sprite, then the store in parts";
    EXPECT_FALSE(HasRegions(folder)) << "not complete yet";
    if (c.readFirst) {
      EXPECT_EQ(ReadAll(set.atlas, 1), inMemory.atlas.Picture(1).Pixels());
      EXPECT_TRUE(HasRegions(folder)) << "stored once read";
    }
    if (c.folderGone) {
      std::filesystem::remove_all(folder);
      std::ofstream(folder) << "not a folder";
    }
    LogCapture log;
    while (later.Run(1000.0)) {
    }
    EXPECT_EQ(ReadAll(set.atlas, 1), inMemory.atlas.Picture(1).Pixels());
    if (c.folderGone) {
      EXPECT_TRUE(log.Contains("The art cache could not be written"));
      std::filesystem::remove(folder);
      continue;
    }
    EXPECT_TRUE(HasRegions(folder));
    log.Clear();
    const ArtSet next = ArtCache::Load(content, folder);
    EXPECT_EQ(log.CountOf(LogType::Warning), 0u);
    EXPECT_EQ(ReadAll(next.atlas, 1), inMemory.atlas.Picture(1).Pixels());
    std::filesystem::remove_all(folder);
  }
}

// The build's digest of the art keys the atlas in place of the art files:
// any other digest is another key; a file that is not one line of 64 hex
// digits is not used (a log line), and the key comes from the art files.
TEST(ArtCache, TheBuildsDigestOfTheArtKeysTheAtlas) {
  const std::string digest(64, 'a');
  ASSERT_TRUE(ArtCache::Key(digest));
  EXPECT_EQ(ArtCache::Key(digest + "\n"), ArtCache::Key(digest));
  EXPECT_NE(ArtCache::Key(std::string(63, 'a') + "b"), ArtCache::Key(digest));
  for (const std::string& bad : {std::string(63, 'a'), std::string(65, 'a'), std::string(64, 'A'),
                                 std::string(64, 'g'), digest + "\n\n", std::string()})
    EXPECT_FALSE(ArtCache::Key(bad)) << bad;

  const Resources content;
  const std::filesystem::path folder = FreshTestFolder("art-digest");
  auto cachedStem = [&folder](const std::string& digestText) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "art.digest") << digestText;
    ArtSources sources;
    sources.artDigest = folder / "art.digest";
    ArtCache::Load(Resources(), folder / "cache", sources);
    return PixelsFile(folder / "cache").stem().string();
  };
  char hex[17] = {};
  std::snprintf(hex, sizeof hex, "%016llx",
                static_cast<unsigned long long>(*ArtCache::Key(digest)));
  EXPECT_EQ(cachedStem(digest + "\n"), std::string("art-") + hex);
  std::snprintf(hex, sizeof hex, "%016llx",
                static_cast<unsigned long long>(ArtCache::Key(content)));
  LogCapture log;
  EXPECT_EQ(cachedStem("not a digest\n"), std::string("art-") + hex);
  EXPECT_TRUE(log.Contains("the art files are read for the atlas's key"));
  std::filesystem::remove_all(folder);
}

// Where the cache cannot be written (its folder is a file), the baked pages
// stay in memory: the art still draws, with a log line.
TEST(ArtCache, KeepsThePagesInMemoryWhenTheCacheCannotBeWritten) {
  const Resources content;
  const std::filesystem::path folder = FreshTestFolder("art-cache-blocked");
  const std::filesystem::path blocked = folder / "cache";
  std::filesystem::create_directories(folder);
  std::ofstream(blocked) << "not a folder";
  LogCapture log;
  const ArtSet set = ArtCache::Load(content, blocked);
  EXPECT_TRUE(log.Contains("The art cache could not be written"));
  const ArtSet inMemory = ArtBaker::Bake(content);
  for (int page = 0; page < SpriteAtlas::kPages; ++page)
    EXPECT_EQ(ReadAll(set.atlas, page), inMemory.atlas.Picture(page).Pixels()) << page;
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace quobble
