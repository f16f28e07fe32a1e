#pragma once
// The baked sprite atlas, kept between runs: rasterising every vector
// picture is most of a start-up, so the packed atlas is stored in a cache
// folder (its RGBA pixels as they lie in memory, and its regions as JSON)
// under a key made from the art files' names and contents. The build bakes
// the shipped art the same way into a folder beside the game (art_baker), so
// that even a first start only reads it; the cache holds what a start with
// other art (changed, or another content folder) baked itself. A restored
// atlas's pixels stay in the file until the renderer reads them, a strip of
// rows at a time, straight into its texture. A start with unchanged art loads it; changed art, or a
// cache that cannot be read, bakes again (with a log line for a damaged cache) and stores the new
// atlas in place of the old one.

#include <cstdint>
#include <filesystem>

#include "platform/Resources.h"
#include "platform/render/ArtBaker.h"

namespace quobble {

class ArtCache {
 public:
  // Every picture of the content folder: the atlas from `shipped` (only read,
  // and only when given) or else from the cache `folder` when either holds
  // one baked from the same art, or else baked now and stored in `folder`
  // (with a log line when `shipped` was given).
  static ArtSet Load(const Resources& content, const std::filesystem::path& folder,
                     const std::filesystem::path& shipped = {});
  // Bakes the content's atlas into `folder` under its key, as Load stores it,
  // removing any atlas of other art there; false (with a log line) when it
  // cannot be written.
  static bool Bake(const Resources& content, const std::filesystem::path& folder);
  // Changes with any art file's name or contents, and with the packing.
  static std::uint64_t Key(const Resources& content);
};

}  // namespace quobble
