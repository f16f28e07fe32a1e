#pragma once
// Bakes the vector art of the content folder into pictures at load time:
//
//   Art/palette.json        { "name": "#rrggbb", ... } shared by every picture
//   Art/Sprites/*.json      one sprite each, named after its file; packed into the atlas
//   Art/atlas_pages.json    { "second": [prefix, ...], "first": [prefix, ...] }: the
//                           sprites whose name starts with a "second" prefix (and
//                           no longer "first" one) go on the atlas's second page,
//                           art that only some screens draw (see SpriteAtlas)
//   Art/Materials/*.json    one repeating texture each, named after its file ("floor");
//                           opaque: the renderer draws them without blending
//   Shaders/*.frag          full-screen pass shaders (GLSL ES 3.00 fragment), named
//                           after their file; a Material whose shader has that name
//                           runs through it (see GlRenderer)
//
// A picture that does not parse is left out with a Warning naming it; the
// renderer then draws its name as plain white. The palette holds at most
// kMaxPaletteColours in at most kMaxPaletteBytes; a malformed palette is one
// Error naming it, and the pictures that use its names are left out.

#include <cstddef>
#include <map>
#include <string>

#include "platform/Resources.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/VectorArt.h"

namespace quobble {

struct ArtSet {
  Palette palette;
  SpriteAtlas atlas;
  std::map<std::string, Image> materialTextures;  // by material name
  std::map<std::string, std::string> shaders;     // full-screen pass sources, by shader name
};

class ArtBaker {
 public:
  static constexpr const char* kPaletteFile = "Art/palette.json";
  static constexpr std::size_t kMaxPaletteBytes = 64u << 10;
  static constexpr std::size_t kMaxPaletteColours = 256;
  static constexpr const char* kAtlasPagesFile = "Art/atlas_pages.json";

  static ArtSet Bake(const Resources& resources);
  static Palette LoadPalette(const Resources& resources);
  // The baked pictures of every picture file of `folder`, by file name without ".json".
  static std::map<std::string, Image> BakeFolder(const Resources& resources,
                                                 const std::string& folder, const Palette& palette);
  // The same pictures parsed, not yet painted.
  static std::map<std::string, VectorArt> ParseFolder(const Resources& resources,
                                                      const std::string& folder,
                                                      const Palette& palette);
  // Lays the sprites out on the atlas's pages by their sizes, so that each
  // page can be painted (SpritePainter) and let go of on its own.
  static void LaySprites(SpriteAtlas& atlas, const std::map<std::string, VectorArt>& sprites,
                         const SpriteAtlas::PagePredicate& onSecondPage);
  // Paints the named sprite of `sprites` (which must outlive it) into a page.
  static SpriteAtlas::Painter SpritePainter(const std::map<std::string, VectorArt>& sprites);
  // Which sprites go on the atlas's second page; none without the file, and
  // none (with an Error) when it is malformed.
  static SpriteAtlas::PagePredicate LoadAtlasPages(const Resources& resources);
  static std::map<std::string, std::string> LoadShaders(const Resources& resources);
};

}  // namespace quobble
