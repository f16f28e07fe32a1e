// art_baker: bakes the sprite atlas of the game's vector art at build time.
//
//   art_baker <content folder> <output folder>
//
// Writes the atlas into the output folder as the game's art cache stores it
// (the pages' pixels and the regions, under the key of the art they come
// from), removing any atlas of older art there. The game reads it from there
// at every start whose art is the same. Exit code 1 when it cannot be written.

#include <cstdio>
#include <filesystem>

#include "app/ArtCache.h"
#include "platform/Resources.h"

int main(int argc, char** argv) {
  using namespace quobble;
  if (argc != 3) {
    std::fputs("usage: art_baker <content folder> <output folder>\n", stderr);
    return 2;
  }
  const Resources content{std::filesystem::path(argv[1])};
  return ArtCache::Bake(content, std::filesystem::path(argv[2])) ? 0 : 1;
}
