#pragma once
// Sprites packed into one picture, looked up by name. The atlas always holds
// "white", a small opaque white patch for untextured geometry (lines, trails,
// plain particles).
//
// The sprites lie on two pages, each its own picture: the first for what
// most frames draw, the second for art drawn only on some screens (a
// renderer makes its texture when something on it is first drawn).
//
// Texture coordinates: u to the right, 0..1; v down from the top row of its
// page plus the page's number: 0..1 on the first page, 1..2 on the second
// (PageOf tells them apart).

#include <array>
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
  static constexpr int kPages = 2;
  // True for a sprite that goes on the second page.
  using PagePredicate = std::function<bool(const std::string& name)>;
  // The page of a texture coordinate of a region's rectangle (within it, edges included).
  static int PageOf(float v) { return v >= 1.0f ? 1 : 0; }

  // Packs the sprites and keeps both pages' pictures in memory: Lay, then
  // Compose and Keep for each page.
  void Build(const std::map<std::string, Image>& sprites, const PagePredicate& onSecondPage = {});

  struct SpriteSize {
    int width = 0, height = 0;  // pixels
  };
  // Lays the sprites of these sizes out and sets their regions, without any
  // picture yet: shelves, tallest first, in the narrowest power-of-two width
  // from 256 up whose shelves are no taller than it, as tall as they need;
  // sprites that do not fit into 4096×4096 are left out with a log line.
  // Each page is laid out so; the sprites `onSecondPage` names go on the
  // second (none without it), the others and "white" on the first.
  void Lay(const std::map<std::string, SpriteSize>& sizes, const PagePredicate& onSecondPage = {});
  // Paints the sprite `name` at its laid-out size into `page` with its top
  // left at (x, y), touching no other pixel: Compose calls it for several
  // sprites at once, from several threads.
  using Painter = std::function<void(const std::string& name, Image& page, int x, int y)>;
  // A laid-out page's picture: each of its sprites painted by `paint` and its
  // edge repeated into its padding. Empty for a page without sprites.
  Image Compose(int page, const Painter& paint) const;
  // A sprite's place on its page: the top left of its pixels, inside its padding.
  struct Placement {
    std::string name;
    int x = 0, y = 0;
    SpriteSize size;
  };
  // The sprites of a laid-out page, in the order Compose paints them; a page
  // can be painted from them a sprite at a time (PaintPlaced), apart from the atlas.
  const std::vector<Placement>& Placements(int page) const {
    return pages[std::size_t(page)].placed;
  }
  // Paints one sprite of Placements into its page's picture (of the page's
  // size, transparent where nothing is painted yet) and repeats its edge
  // into its padding: Compose does this for each.
  static void PaintPlaced(const Placement& sprite, Image& picture, const Painter& paint);
  // Where a laid-out page's pixels are from now on: a composed picture kept
  // in memory, or a place they were stored to (see StoredPage).
  void Keep(int page, Image picture);

  const SpriteRegion* Find(const std::string& name) const;
  // "white" for a name that is not in the atlas (one log line per name).
  const SpriteRegion& Get(const std::string& name) const;
  // The packed picture while it is in memory (after Build); empty for an
  // atlas restored from where its pixels are kept, and after ReleasePicture.
  const Image& Picture(int page = 0) const { return pages[std::size_t(page)].picture; }
  // Pixels of a page's packed picture; 0 × 0 for a page without sprites.
  int Width(int page = 0) const { return pages[std::size_t(page)].width; }
  int Height(int page = 0) const { return pages[std::size_t(page)].height; }
  // Fills `pixels` with `count` rows of a page's picture from row `first` (0
  // the top), Width(page) pixels each; false when they cannot be had.
  using RowSource = std::function<bool(int first, int count, Rgba8* pixels)>;
  bool ReadRows(int first, int count, Rgba8* pixels, int page = 0) const;
  std::vector<std::string> Names() const;
  const std::map<std::string, SpriteRegion>& Regions() const { return regions; }
  // A page packed earlier: the size of its picture and where its rows come
  // from (read as the renderer uploads them, so the whole picture is never
  // in memory). Without rows: a page without sprites.
  struct StoredPage {
    int width = 0, height = 0;
    RowSource rows;
  };
  // An atlas packed earlier: its pages and its regions (which hold "white").
  // False, and the atlas left empty, when the regions lack "white", the
  // first page is empty, or a region lies on a page without a picture.
  bool Restore(std::array<StoredPage, kPages> stored, std::map<std::string, SpriteRegion> packed);
  // A laid-out page's pixels from where they were stored; false (and nothing
  // changed) when the stored page is not of the laid-out size.
  bool Keep(int page, StoredPage stored);
  // Frees the first page's picture (or lets go of its source) once the
  // renderer holds its own copy; the regions stay, and so does the second
  // page until the renderer has drawn from it.
  void ReleasePicture() {
    pages[0].picture = Image();
    pages[0].rows = nullptr;
  }

 private:
  struct Page {
    Image picture;
    int width = 0, height = 0;      // also while the picture is not in memory
    RowSource rows;                 // a restored page's rows
    std::vector<Placement> placed;  // after Lay
  };
  using Order = std::vector<std::pair<std::string, SpriteSize>>;
  void Pack(Order order, int page);
  int Shelve(const Order& order, int side, int page, bool place);

  std::array<Page, kPages> pages;
  std::map<std::string, SpriteRegion> regions;
  SpriteRegion white;
  mutable std::map<std::string, bool> reportedMissing;  // log once per missing name
};

}  // namespace quobble
