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
// picture of that size is filled and the regions set.
int SpriteAtlas::Shelve(const std::vector<std::pair<std::string, const Image*>>& order, int side,
                        bool place) {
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
  picture = Image(side, height);
  regions.clear();
  const float sw = float(side), sh = float(height);
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Image& image = *order[i].second;
    const int px = at[i].first + kPadding, py = at[i].second + kPadding;
    BlitPadded(picture, image, px, py);
    regions[order[i].first] = {{float(px) / sw, float(py) / sh},
                               {float(px + image.Width()) / sw, float(py + image.Height()) / sh},
                               image.Width(),
                               image.Height()};
  }
  return height;
}

void SpriteAtlas::Build(const std::map<std::string, Image>& sprites) {
  Image whitePatch(kWhiteSize, kWhiteSize);
  for (Rgba8& p : whitePatch.Pixels()) p = {255, 255, 255, 255};
  std::vector<std::pair<std::string, const Image*>> order{{kWhite, &whitePatch}};
  for (const auto& [name, image] : sprites) {
    if (name == kWhite || image.Empty()) continue;
    if (image.Width() + 2 * kPadding > kMaxSide || image.Height() + 2 * kPadding > kMaxSide) {
      Log::Error("Sprite " + name + " is larger than the atlas and is left out");
      continue;
    }
    order.emplace_back(name, &image);
  }
  std::stable_sort(order.begin() + 1, order.end(), [](const auto& a, const auto& b) {
    return a.second->Height() > b.second->Height();
  });
  // The narrowest power-of-two width whose shelves are no taller than it: the
  // picture is as tall as its sprites need, not square (a third less memory
  // for the game's art).
  int side = kMinSide;
  while (side < kMaxSide && (Shelve(order, side, false) == 0 || Shelve(order, side, false) > side))
    side *= 2;
  if (Shelve(order, side, false) > kMaxSide) {
    Log::Error("The sprite atlas is full; some sprites are left out");
    while (order.size() > 1 && Shelve(order, side, false) > kMaxSide) order.pop_back();
  }
  Shelve(order, side, true);
  pictureWidth = picture.Width();
  pictureHeight = picture.Height();
  rowSource = nullptr;
  white = regions[kWhite];
  // Sample the middle of the white patch so filtering never reaches its padding.
  const Vec2 inset{1.0f / float(std::max(1, picture.Width())),
                   1.0f / float(std::max(1, picture.Height()))};
  white.uvMin = white.uvMin + inset;
  white.uvMax = white.uvMax - inset;
  regions[kWhite] = white;
}

bool SpriteAtlas::Restore(int packedWidth, int packedHeight, RowSource rows,
                          std::map<std::string, SpriteRegion> packedRegions) {
  picture = Image();
  const auto it = packedRegions.find(kWhite);
  if (it == packedRegions.end() || packedWidth <= 0 || packedHeight <= 0 || !rows) {
    pictureWidth = pictureHeight = 0;
    rowSource = nullptr;
    regions.clear();
    return false;
  }
  white = it->second;
  pictureWidth = packedWidth;
  pictureHeight = packedHeight;
  rowSource = std::move(rows);
  regions = std::move(packedRegions);
  return true;
}

bool SpriteAtlas::ReadRows(int first, int count, Rgba8* pixels) const {
  if (first < 0 || count < 0 || first + count > pictureHeight) return false;
  if (picture.Empty()) return rowSource && rowSource(first, count, pixels);
  const auto from = picture.Pixels().begin() + std::ptrdiff_t(first) * pictureWidth;
  std::copy(from, from + std::ptrdiff_t(count) * pictureWidth, pixels);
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
