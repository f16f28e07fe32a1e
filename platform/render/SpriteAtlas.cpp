#include "platform/render/SpriteAtlas.h"

#include <algorithm>

#include "platform/Log.h"

namespace quobble {
namespace {

constexpr const char* kWhite = "white";
constexpr int kWhiteSize = 4;  // pixels
constexpr int kMinSide = 256;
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

bool SpriteAtlas::TryPack(const std::vector<std::pair<std::string, const Image*>>& order,
                          int side) {
  picture = Image(side, side);
  regions.clear();
  int x = 0;
  int y = 0;
  int shelf = 0;
  for (const auto& [name, image] : order) {
    const int w = image->Width() + 2 * kPadding;
    const int h = image->Height() + 2 * kPadding;
    if (w > side) return false;
    if (x + w > side) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    if (y + h > side) return false;
    BlitPadded(picture, *image, x + kPadding, y + kPadding);
    const float s = float(side);
    regions[name] = {
        {float(x + kPadding) / s, float(y + kPadding) / s},
        {float(x + kPadding + image->Width()) / s, float(y + kPadding + image->Height()) / s},
        image->Width(),
        image->Height()};
    x += w;
    shelf = std::max(shelf, h);
  }
  return true;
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
  for (int side = kMinSide; side <= kMaxSide; side *= 2)
    if (TryPack(order, side)) break;
  if (regions.size() < order.size())
    Log::Error("The sprite atlas is full; some sprites are left out");
  white = regions[kWhite];
  // Sample the middle of the white patch so filtering never reaches its padding.
  const float inset = 1.0f / float(std::max(1, picture.Width()));
  white.uvMin = white.uvMin + Vec2{inset, inset};
  white.uvMax = white.uvMax - Vec2{inset, inset};
  regions[kWhite] = white;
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
