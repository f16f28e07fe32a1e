#pragma once
// Sprites packed into one picture, looked up by name. The atlas always holds
// "white", a small opaque white patch for untextured geometry (lines, trails,
// plain particles).
//
// Texture coordinates: u to the right, v down from the top row, both 0..1.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/render/Image.h"

namespace quobble {

struct SpriteRegion {
  Vec2 uvMin;  // top left
  Vec2 uvMax;  // bottom right
  int pixelWidth = 0;
  int pixelHeight = 0;
};

class SpriteAtlas {
 public:
  static constexpr int kPadding = 2;  // pixels around each sprite, filled with its edge

  // Packs the sprites (shelves, tallest first) into the narrowest power-of-two
  // width from 256 up whose shelves are no taller than it, as tall as they
  // need; sprites that do not fit into 4096×4096 are left out with a log line.
  void Build(const std::map<std::string, Image>& sprites);

  const SpriteRegion* Find(const std::string& name) const;
  // "white" for a name that is not in the atlas (one log line per name).
  const SpriteRegion& Get(const std::string& name) const;
  // The packed picture while it is in memory (after Build); empty for an
  // atlas restored from where its pixels are kept, and after ReleasePicture.
  const Image& Picture() const { return picture; }
  int Width() const { return pictureWidth; }  // pixels of the packed picture
  int Height() const { return pictureHeight; }
  // Fills `pixels` with `count` rows of the picture from row `first` (0 the
  // top), Width() pixels each; false when they cannot be had.
  using RowSource = std::function<bool(int first, int count, Rgba8* pixels)>;
  bool ReadRows(int first, int count, Rgba8* pixels) const;
  std::vector<std::string> Names() const;
  const std::map<std::string, SpriteRegion>& Regions() const { return regions; }
  // An atlas packed earlier: the size of its picture, where its rows come
  // from (read as the renderer uploads them, so the whole picture is never
  // in memory), and its regions (which hold "white"). False, and the atlas
  // left empty, when the regions lack "white" or the size is empty.
  bool Restore(int packedWidth, int packedHeight, RowSource rows,
               std::map<std::string, SpriteRegion> packedRegions);
  // Frees the picture (or lets go of its source) once the renderer holds its
  // own copy; the regions stay.
  void ReleasePicture() {
    picture = Image();
    rowSource = nullptr;
  }

 private:
  int Shelve(const std::vector<std::pair<std::string, const Image*>>& order, int side, bool place);

  Image picture;
  int pictureWidth = 0, pictureHeight = 0;  // also while the picture is not in memory
  RowSource rowSource;                      // a restored atlas's rows
  std::map<std::string, SpriteRegion> regions;
  SpriteRegion white;
  mutable std::map<std::string, bool> reportedMissing;  // log once per missing name
};

}  // namespace quobble
