#include "app/ArtCache.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/render/png/PngFile.h"

namespace quobble {
namespace {

constexpr std::uint64_t kFormat = 2;  // raise when the atlas or this cache changes its layout
constexpr const char* kPrefix = "art-";

std::uint64_t Mix(std::uint64_t h, std::string_view bytes) {
  for (unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ull;  // FNV-1a
  return (h ^ 0xff) * 0x100000001b3ull;                          // ends each field
}

std::string Stem(std::uint64_t key) {
  char hex[17] = {};
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(key));
  return std::string(kPrefix) + hex;
}

nlohmann::json RegionsJson(const SpriteAtlas& atlas) {
  nlohmann::json regions = nlohmann::json::object();
  for (const auto& [name, r] : atlas.Regions())
    regions[name] = {r.uvMin.x, r.uvMin.y, r.uvMax.x, r.uvMax.y, r.pixelWidth, r.pixelHeight};
  return regions;
}

// The regions of a cache file; nothing when it is not what Store writes.
std::optional<std::map<std::string, SpriteRegion>> ParseRegions(const std::string& text) {
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  std::map<std::string, SpriteRegion> regions;
  for (const auto& [name, v] : doc.items()) {
    if (!v.is_array() || v.size() != 6) return std::nullopt;
    for (const auto& n : v)
      if (!n.is_number()) return std::nullopt;
    regions[name] = {{v[0].get<float>(), v[1].get<float>()},
                     {v[2].get<float>(), v[3].get<float>()},
                     v[4].get<int>(),
                     v[5].get<int>()};
  }
  return regions;
}

bool Restore(SpriteAtlas& atlas, const std::filesystem::path& png,
             const std::filesystem::path& json) {
  std::error_code ec;
  if (!std::filesystem::exists(png, ec) || !std::filesystem::exists(json, ec)) return false;
  const std::optional<std::string> text = Files::Read(json);
  auto regions = text ? ParseRegions(*text) : std::nullopt;
  std::optional<Image> picture = regions ? PngFile::Read(png) : std::nullopt;
  if (!picture || !atlas.Restore(std::move(*picture), std::move(*regions))) {
    Log::Warning("The art cache " + json.string() + " is damaged; the art is baked again");
    return false;
  }
  return true;
}

// Writes the atlas under its key and removes the caches of older art.
void Store(const SpriteAtlas& atlas, const std::filesystem::path& folder, const std::string& stem) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(kPrefix, 0) == 0 && entry.path().stem().string() != stem)
      std::filesystem::remove(entry.path(), ec);
  }
  const std::filesystem::path png = folder / (stem + ".png");
  // The regions go last: a cache is complete only once they are there.
  if (!PngFile::Write(atlas.Picture(), png) ||
      !Files::WriteAtomic(folder / (stem + ".json"), RegionsJson(atlas).dump()))
    Log::Warning("The art cache could not be written to " + folder.string());
}

}  // namespace

std::uint64_t ArtCache::Key(const Resources& content) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  h = Mix(h, std::to_string(kFormat) + "/" + std::to_string(SpriteAtlas::kPadding));
  for (const char* file : {"Art/palette.json"}) {
    h = Mix(h, file);
    h = Mix(h, content.ReadText(file).value_or(""));
  }
  for (const std::string& file : content.List("Art/Sprites", ".json")) {
    h = Mix(h, file);
    h = Mix(h, content.ReadText(file).value_or(""));
  }
  return h;
}

ArtSet ArtCache::Load(const Resources& content, const std::filesystem::path& folder) {
  ArtSet set;
  set.palette = ArtBaker::LoadPalette(content);
  set.materialTextures = ArtBaker::BakeFolder(content, "Art/Materials", set.palette);
  set.shaders = ArtBaker::LoadShaders(content);
  const std::string stem = Stem(Key(content));
  if (Restore(set.atlas, folder / (stem + ".png"), folder / (stem + ".json"))) return set;
  set.atlas.Build(ArtBaker::BakeFolder(content, "Art/Sprites", set.palette));
  Store(set.atlas, folder, stem);
  return set;
}

}  // namespace quobble
