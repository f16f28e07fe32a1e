#include "platform/render/SpriteAtlas.h"

#include <algorithm>
#include <cstddef>

#include "platform/Log.h"
#include "platform/Parallel.h"

namespace quobble {
namespace {

constexpr const char* kWhite = "white";
constexpr int kWhiteSize = 4;  // pixels
constexpr int kMinSide = 256;
constexpr int kRowStep = 16;  // pixels: the picture's height is a multiple of this
constexpr int kMaxSide = 4096;

// Repeats the edge pixels of the sprite at (x, y) into its padding, so
// linear filtering at a sprite's border never pulls in a neighbour.
void PadEdges(Image& page, int x, int y, SpriteAtlas::SpriteSize size) {
  const int p = SpriteAtlas::kPadding;
  for (int row = -p; row < size.height + p; ++row)
    for (int col = -p; col < size.width + p; ++col)
      if (row < 0 || row >= size.height || col < 0 || col >= size.width)
        page.At(x + col, y + row) = page.At(x + std::clamp(col, 0, size.width - 1),
                                            y + std::clamp(row, 0, size.height - 1));
}

}  // namespace

// Shelves of `side` pixels' width: the height the sprites take (rounded up to
// kRowStep), or 0 when one of them is wider than a shelf. With `place` the
// page's size, placements and regions are set.
int SpriteAtlas::Shelve(const Order& order, int side, int page, bool place) {
  int x = 0, y = 0, shelf = 0;
  std::vector<std::pair<int, int>> at;  // top left of each sprite, padding included
  for (const auto& [name, size] : order) {
    const int w = size.width + 2 * kPadding;
    const int h = size.height + 2 * kPadding;
    if (w > side) return 0;
    if (x + w > side) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    at.emplace_back(x, y);
    x += w;
    shelf = std::max(shelf, h);
  }
  const int height = (y + shelf + kRowStep - 1) / kRowStep * kRowStep;
  if (!place) return height;
  Page& target = pages[std::size_t(page)];
  target.width = side;
  target.height = height;
  const float sw = float(side), sh = float(height), v0 = float(page);
  for (std::size_t i = 0; i < order.size(); ++i) {
    const SpriteSize size = order[i].second;
    const int px = at[i].first + kPadding, py = at[i].second + kPadding;
    target.placed.push_back({order[i].first, px, py, size});
    regions[order[i].first] = {{float(px) / sw, v0 + float(py) / sh},
                               {float(px + size.width) / sw, v0 + float(py + size.height) / sh},
                               size.width,
                               size.height};
  }
  return height;
}

// Packs `order` (tallest first once sorted) onto `page`: the narrowest
// power-of-two width whose shelves are no taller than it, so the picture is
// as tall as its sprites need, not square (a third less memory for the
// game's art). The first sprite stays first ("white" on the first page).
void SpriteAtlas::Pack(Order order, int page) {
  pages[std::size_t(page)] = Page();
  if (order.empty()) return;
  const std::size_t keep = page == 0 ? 1 : 0;
  std::stable_sort(order.begin() + std::ptrdiff_t(keep), order.end(),
                   [](const auto& a, const auto& b) { return a.second.height > b.second.height; });
  int side = kMinSide;
  for (int height = Shelve(order, side, page, false);
       side < kMaxSide && (height == 0 || height > side); height = Shelve(order, side, page, false))
    side *= 2;
  if (Shelve(order, side, page, false) > kMaxSide) {
    Log::Error("The sprite atlas is full; some sprites are left out");
    while (order.size() > keep && Shelve(order, side, page, false) > kMaxSide) order.pop_back();
  }
  Shelve(order, side, page, true);
}

void SpriteAtlas::Lay(const std::map<std::string, SpriteSize>& sizes,
                      const PagePredicate& onSecondPage) {
  std::array<Order, kPages> orders;
  orders[0].emplace_back(kWhite, SpriteSize{kWhiteSize, kWhiteSize});
  for (const auto& [name, size] : sizes) {
    if (name == kWhite || size.width <= 0 || size.height <= 0) continue;
    if (size.width + 2 * kPadding > kMaxSide || size.height + 2 * kPadding > kMaxSide) {
      Log::Error("Sprite " + name + " is larger than the atlas and is left out");
      continue;
    }
    orders[onSecondPage && onSecondPage(name) ? 1 : 0].emplace_back(name, size);
  }
  regions.clear();
  for (int page = 0; page < kPages; ++page) Pack(std::move(orders[std::size_t(page)]), page);
  white = regions[kWhite];
  // Sample the middle of the white patch so filtering never reaches its padding.
  const Vec2 inset{1.0f / float(std::max(1, pages[0].width)),
                   1.0f / float(std::max(1, pages[0].height))};
  white.uvMin = white.uvMin + inset;
  white.uvMax = white.uvMax - inset;
  regions[kWhite] = white;
}

Image SpriteAtlas::Compose(int page, const Painter& paint) const {
  const Page& from = pages[std::size_t(page)];
  if (from.placed.empty()) return Image();
  Image picture(from.width, from.height);
  // Each sprite with its padding lies apart from every other, so they are
  // painted at once, and the picture is the same whichever thread paints which.
  Parallel::For(from.placed.size(),
                [&](std::size_t i) { PaintPlaced(from.placed[i], picture, paint); });
  return picture;
}

void SpriteAtlas::PaintPlaced(const Placement& sprite, Image& picture, const Painter& paint) {
  if (sprite.name == kWhite) {
    for (int y = 0; y < sprite.size.height; ++y)
      for (int x = 0; x < sprite.size.width; ++x)
        picture.At(sprite.x + x, sprite.y + y) = {255, 255, 255, 255};
  } else {
    paint(sprite.name, picture, sprite.x, sprite.y);
  }
  PadEdges(picture, sprite.x, sprite.y, sprite.size);
}

void SpriteAtlas::Keep(int page, Image picture) {
  Page& target = pages[std::size_t(page)];
  target.picture = std::move(picture);
  target.rows = nullptr;
}

bool SpriteAtlas::Keep(int page, StoredPage stored) {
  Page& target = pages[std::size_t(page)];
  if (!stored.rows || stored.width != target.width || stored.height != target.height) return false;
  target.picture = Image();
  target.rows = std::move(stored.rows);
  return true;
}

void SpriteAtlas::Build(const std::map<std::string, Image>& sprites,
                        const PagePredicate& onSecondPage) {
  std::map<std::string, SpriteSize> sizes;
  for (const auto& [name, image] : sprites)
    if (!image.Empty()) sizes[name] = {image.Width(), image.Height()};
  Lay(sizes, onSecondPage);
  for (int page = 0; page < kPages; ++page)
    Keep(page, Compose(page, [&sprites](const std::string& name, Image& into, int x, int y) {
           into.Blit(sprites.at(name), x, y);
         }));
}

bool SpriteAtlas::Restore(std::array<StoredPage, kPages> stored,
                          std::map<std::string, SpriteRegion> packed) {
  pages = {};
  regions.clear();
  const auto it = packed.find(kWhite);
  bool complete = it != packed.end() && stored[0].rows;
  for (const auto& [name, region] : packed) {
    const StoredPage& page = stored[std::size_t(std::min(PageOf(region.uvMin.y), kPages - 1))];
    complete = complete && page.rows && page.width > 0 && page.height > 0;
  }
  if (!complete) return false;
  white = it->second;
  for (std::size_t page = 0; page < stored.size(); ++page) {
    if (!stored[page].rows) continue;
    pages[page].width = stored[page].width;
    pages[page].height = stored[page].height;
    pages[page].rows = std::move(stored[page].rows);
  }
  regions = std::move(packed);
  return true;
}

bool SpriteAtlas::ReadRows(int first, int count, Rgba8* pixels, int page) const {
  if (page < 0 || page >= kPages) return false;
  const Page& from = pages[std::size_t(page)];
  if (first < 0 || count < 0 || first + count > from.height) return false;
  if (from.picture.Empty()) return from.rows && from.rows(first, count, pixels);
  const auto row = from.picture.Pixels().begin() + std::ptrdiff_t(first) * from.width;
  std::copy(row, row + std::ptrdiff_t(count) * from.width, pixels);
  return true;
}

const SpriteRegion* SpriteAtlas::Find(const std::string& name) const {
  const auto it = regions.find(name);
  return it == regions.end() ? nullptr : &it->second;
}

const SpriteRegion& SpriteAtlas::Get(const std::string& name) const {
  if (const SpriteRegion* region = Find(name)) return *region;
  if (!reportedMissing[name]) {
    reportedMissing[name] = true;
    if (!name.empty()) Log::Warning("Sprite not found: " + name);
  }
  return white;
}

std::vector<std::string> SpriteAtlas::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, region] : regions) names.push_back(name);
  return names;
}

}  // namespace quobble
