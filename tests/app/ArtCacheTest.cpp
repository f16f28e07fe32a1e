// The art set read back from the cache is the one a fresh bake makes: the
// same sprites, and the full-screen shaders beside them.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/ArtCache.h"
#include "platform/Resources.h"
#include "tests/TestFolder.h"

namespace quobble {
namespace {

TEST(ArtCache, ARestoredSetHasTheBakedSpritesAndTheShaders) {
  const std::filesystem::path folder = FreshTestFolder("art-cache");
  const Resources content;
  const ArtSet baked = ArtCache::Load(content, folder);   // bakes and stores
  const ArtSet cached = ArtCache::Load(content, folder);  // reads it back
  for (const ArtSet* set : {&baked, &cached}) {
    EXPECT_EQ(set->shaders.count("channel_offset"), 1u);
    EXPECT_FALSE(set->materialTextures.empty());
  }
  EXPECT_EQ(cached.atlas.Names(), baked.atlas.Names());
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace quobble
