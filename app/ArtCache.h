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
//
// Where the start holds work back for the frames after the first (the
// page), a bake paints the second page there, a sprite at a time, and
// stores it and the regions once it is done: the cache is complete only
// then. Reading a row of that page before (the renderer drawing from it)
// paints the rest at once.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/DeferredWork.h"
#include "platform/Resources.h"
#include "platform/render/ArtBaker.h"

namespace quobble {

// Where a start's atlas may come from besides the cache folder, and where
// the work of a bake the first frame does not need goes.
struct ArtSources {
  std::filesystem::path shipped;  // the build's baked atlas, only read; none when empty
  // A file with the build's digest of the art it packaged (one line of 64
  // hex digits: the page's package): the key is made from it, not from
  // every art file read again. None when empty.
  std::filesystem::path artDigest;
  DeferredWork* later = nullptr;  // the second page is painted there while it holds work back
};

class ArtCache {
 public:
  // Every picture of the content folder: the atlas from `shipped` (only read,
  // and only when given) or else from the cache `folder` when either holds
  // one baked from the same art, or else baked now and stored in `folder`
  // (with a log line when `shipped` was given).
  static ArtSet Load(const Resources& content, const std::filesystem::path& folder,
                     const ArtSources& sources = {});
  // Bakes the content's atlas into `folder` under its key, as Load stores it,
  // removing any atlas of other art there; false (with a log line) when it
  // cannot be written.
  static bool Bake(const Resources& content, const std::filesystem::path& folder);
  // Changes with any art file's name or contents, and with the packing.
  static std::uint64_t Key(const Resources& content);
  // The same from the build's digest of the art files (see ArtSources); nothing
  // when the digest is not one line of 64 hex digits.
  static std::optional<std::uint64_t> Key(std::string_view artDigest);
};

}  // namespace quobble
