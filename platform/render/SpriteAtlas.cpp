#include "platform/render/SpriteAtlas.h"

#include <algorithm>
#include <cstddef>

#include "platform/Log.h"

namespace quobble {
namespace {

constexpr const char* kWhite = "white";
constexpr int kWhiteSize = 4;  // pixels
constexpr int kMinSide = 256;
constexpr int kRowStep = 16;  // pixels: the picture's height is a multiple of this
constexpr int kMaxSide = 4096;

// Copies the sprite with its edge pixels repeated into the padding, so linear
// filtering at a sprite's border never pulls in a neighbour.
void BlitPadded(Image& dst, const Image& src, int x, int y) {
  const int p = SpriteAtlas::kPadding;
  for (int row = -p; row < src.Height() + p; ++row)
    for (int col = -p; col < src.Width() + p; ++col)
      dst.At(x + col, y + row) =
          src.At(std::clamp(col, 0, src.Width() - 1), std::clamp(row, 0, src.Height() - 1));
}

}  // namespace

// Shelves of `side` pixels' width: the height the sprites take (rounded up to
// kRowStep), or 0 when one of them is wider than a shelf. With `place` the
// page's picture of that size is filled and its regions set.
int SpriteAtlas::Shelve(const Order& order, int side, int page, bool place) {
  int x = 0, y = 0, shelf = 0;
  std::vector<std::pair<int, int>> at;  // top left of each sprite, padding included
  for (const auto& [name, image] : order) {
    const int w = image->Width() + 2 * kPadding;
    const int h = image->Height() + 2 * kPadding;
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
  Image& picture = pages[std::size_t(page)].picture;
  picture = Image(side, height);
  const float sw = float(side), sh = float(height), v0 = float(page);
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Image& image = *order[i].second;
    const int px = at[i].first + kPadding, py = at[i].second + kPadding;
    BlitPadded(picture, image, px, py);
    regions[order[i].first] = {
        {float(px) / sw, v0 + float(py) / sh},
        {float(px + image.Width()) / sw, v0 + float(py + image.Height()) / sh},
        image.Width(),
        image.Height()};
  }
  return height;
}

// Packs `order` (tallest first once sorted) onto `page`: the narrowest
// power-of-two width whose shelves are no taller than it, so the picture is
// as tall as its sprites need, not square (a third less memory for the
// game's art). The first sprite stays first ("white" on the first page).
void SpriteAtlas::Pack(Order order, int page) {
  Page& target = pages[std::size_t(page)];
  target = Page();
  if (order.empty()) return;
  const std::size_t keep = page == 0 ? 1 : 0;
  std::stable_sort(
      order.begin() + std::ptrdiff_t(keep), order.end(),
      [](const auto& a, const auto& b) { return a.second->Height() > b.second->Height(); });
  int side = kMinSide;
  while (side < kMaxSide &&
         (Shelve(order, side, page, false) == 0 || Shelve(order, side, page, false) > side))
    side *= 2;
  if (Shelve(order, side, page, false) > kMaxSide) {
    Log::Error("The sprite atlas is full; some sprites are left out");
    while (order.size() > keep && Shelve(order, side, page, false) > kMaxSide) order.pop_back();
  }
  Shelve(order, side, page, true);
  target.width = target.picture.Width();
  target.height = target.picture.Height();
}

void SpriteAtlas::Build(const std::map<std::string, Image>& sprites,
                        const PagePredicate& onSecondPage) {
  Image whitePatch(kWhiteSize, kWhiteSize);
  for (Rgba8& p : whitePatch.Pixels()) p = {255, 255, 255, 255};
  std::array<Order, kPages> orders;
  orders[0].emplace_back(kWhite, &whitePatch);
  for (const auto& [name, image] : sprites) {
    if (name == kWhite || image.Empty()) continue;
    if (image.Width() + 2 * kPadding > kMaxSide || image.Height() + 2 * kPadding > kMaxSide) {
      Log::Error("Sprite " + name + " is larger than the atlas and is left out");
      continue;
    }
    orders[onSecondPage && onSecondPage(name) ? 1 : 0].emplace_back(name, &image);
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
