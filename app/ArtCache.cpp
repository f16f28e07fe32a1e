#include "app/ArtCache.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "platform/Files.h"
#include "platform/JsonText.h"
#include "platform/Log.h"

namespace quobble {
namespace {

constexpr std::uint64_t kFormat = 4;  // raise when the atlas or this cache changes its layout
constexpr const char* kPrefix = "art-";
// The picture is stored as it lies in memory, after a 16-byte header (this
// magic, then width and height as little-endian 32-bit numbers): reading it
// back is a copy, where decoding a PNG of the atlas took most of a start-up.
constexpr char kMagic[8] = {'Q', 'B', 'A', 'T', 'L', 'A', 'S', '1'};
constexpr std::size_t kHeaderBytes = 16;
constexpr int kMaxSide = 4096;  // pixels, the atlas's largest
constexpr const char* kPixelsExtension = ".rgba";
// The second page's pixels: the key's stem with this after it.
constexpr const char* kSecondPageSuffix = "-2";

void PutUint32(char* at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = char((v >> (8 * i)) & 0xff);
}

std::uint32_t GetUint32(const char* at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= std::uint32_t(static_cast<unsigned char>(at[i])) << (8 * i);
  return v;
}

// The header, then the pixels straight from the picture (no copy of them).
bool WritePicture(const Image& picture, const std::filesystem::path& path) {
  char header[kHeaderBytes] = {};
  std::memcpy(header, kMagic, sizeof kMagic);
  PutUint32(header + 8, std::uint32_t(picture.Width()));
  PutUint32(header + 12, std::uint32_t(picture.Height()));
  const std::string_view pixels(reinterpret_cast<const char*>(picture.Pixels().data()),
                                picture.Pixels().size() * sizeof(Rgba8));
  return Files::WriteAtomicParts(path, {std::string_view(header, kHeaderBytes), pixels});
}

// The picture WritePicture stored, left in its file: its size, and its rows
// read from there when they are asked for (the renderer uploads them a strip
// at a time). Nothing for a file of another size or header, or one that is
// not a regular file (links too, unless `links` follows them).
std::optional<SpriteAtlas::StoredPage> OpenPicture(const std::filesystem::path& path,
                                                   Files::Links links) {
  const std::shared_ptr<std::FILE> in = Files::OpenForReading(path, nullptr, links);
  char header[kHeaderBytes] = {};
  if (!in || std::fread(header, 1, kHeaderBytes, in.get()) != kHeaderBytes ||
      std::memcmp(header, kMagic, sizeof kMagic) != 0)
    return std::nullopt;
  const std::uint32_t width = GetUint32(header + 8), height = GetUint32(header + 12);
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
  const std::size_t rowBytes = std::size_t(width) * sizeof(Rgba8);
  if (std::fseek(in.get(), 0, SEEK_END) != 0 ||
      std::ftell(in.get()) != long(kHeaderBytes + rowBytes * height))
    return std::nullopt;
  auto rows = [in, rowBytes](int first, int count, Rgba8* pixels) {
    const std::size_t bytes = rowBytes * std::size_t(count);
    return std::fseek(in.get(), long(kHeaderBytes + rowBytes * std::size_t(first)), SEEK_SET) ==
               0 &&
           std::fread(pixels, 1, bytes, in.get()) == bytes;
  };
  return SpriteAtlas::StoredPage{int(width), int(height), rows};
}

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

// The regions of a cache file; nothing when it is not what Store writes (an
// object of arrays of numbers: 2 levels).
std::optional<std::map<std::string, SpriteRegion>> ReadRegions(const std::filesystem::path& path,
                                                               Files::Links links) {
  std::string error;
  const std::optional<nlohmann::json> parsed =
      JsonText::ReadFile(path, Files::kMaxReadBytes, 2, error, links);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  const nlohmann::json& doc = *parsed;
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

std::filesystem::path PixelsPath(const std::filesystem::path& folder, const std::string& stem,
                                 int page) {
  return folder / (stem + (page == 0 ? "" : kSecondPageSuffix) + kPixelsExtension);
}

// The second page's file is there only when the atlas has a second page.
// The game's own baked art may be installed as links; the data folder's
// cache is never read through one.
bool Restore(SpriteAtlas& atlas, const std::filesystem::path& folder, const std::string& stem,
             Files::Links links) {
  const std::filesystem::path json = folder / (stem + ".json");
  std::error_code ec;
  if (!std::filesystem::exists(PixelsPath(folder, stem, 0), ec) ||
      !std::filesystem::exists(json, ec))
    return false;
  auto regions = ReadRegions(json, links);
  std::array<SpriteAtlas::StoredPage, SpriteAtlas::kPages> pages;
  bool opened = bool(regions);
  for (int page = 0; opened && page < SpriteAtlas::kPages; ++page) {
    const std::filesystem::path path = PixelsPath(folder, stem, page);
    if (page > 0 && !std::filesystem::exists(path, ec)) continue;
    std::optional<SpriteAtlas::StoredPage> picture = OpenPicture(path, links);
    opened = bool(picture);
    if (picture) pages[std::size_t(page)] = std::move(*picture);
  }
  if (!opened || !atlas.Restore(std::move(pages), std::move(*regions))) {
    Log::Warning("The art cache " + json.string() + " is damaged; the art is baked again");
    return false;
  }
  return true;
}

// Paints the laid-out atlas's pages one at a time and writes each under its
// key, then lets go of its picture and reads it back from the file as a
// restored page is (so a first start holds no more than a later one); a
// page that cannot be written stays in memory. Removes the caches of older art.
bool Store(SpriteAtlas& atlas, const std::map<std::string, VectorArt>& sprites,
           const std::filesystem::path& folder, const std::string& stem) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(kPrefix, 0) == 0 && name.rfind(stem, 0) != 0)
      std::filesystem::remove(entry.path(), ec);
  }
  // The regions go last: a cache is complete only once they are there.
  bool written = true;
  for (int page = 0; page < SpriteAtlas::kPages; ++page) {
    const std::filesystem::path path = PixelsPath(folder, stem, page);
    Image picture = atlas.Compose(page, ArtBaker::SpritePainter(sprites));
    if (picture.Empty()) {
      std::filesystem::remove(path, ec);
      continue;
    }
    std::optional<SpriteAtlas::StoredPage> stored;
    if (WritePicture(picture, path)) stored = OpenPicture(path, Files::Links::Refuse);
    written = written && stored;
    if (!stored || !atlas.Keep(page, std::move(*stored))) atlas.Keep(page, std::move(picture));
  }
  if (written && Files::WriteAtomic(folder / (stem + ".json"), RegionsJson(atlas).dump()))
    return true;
  Log::Warning("The art cache could not be written to " + folder.string());
  return false;
}

// Lays out and stores the content's atlas; its pages are then read from
// `folder`, or kept in memory where they could not be written.
bool BakeInto(SpriteAtlas& atlas, const Resources& content, const Palette& palette,
              const std::filesystem::path& folder, const std::string& stem) {
  const std::map<std::string, VectorArt> sprites =
      ArtBaker::ParseFolder(content, "Art/Sprites", palette);
  ArtBaker::LaySprites(atlas, sprites, ArtBaker::LoadAtlasPages(content));
  return Store(atlas, sprites, folder, stem);
}

}  // namespace

std::uint64_t ArtCache::Key(const Resources& content) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  h = Mix(h, std::to_string(kFormat) + "/" + std::to_string(SpriteAtlas::kPadding));
  for (const char* file : {ArtBaker::kPaletteFile, ArtBaker::kAtlasPagesFile}) {
    h = Mix(h, file);
    h = Mix(h, content.ReadText(file).value_or(""));
  }
  for (const std::string& file : content.List("Art/Sprites", ".json")) {
    h = Mix(h, file);
    h = Mix(h, content.ReadText(file).value_or(""));
  }
  return h;
}

ArtSet ArtCache::Load(const Resources& content, const std::filesystem::path& folder,
                      const std::filesystem::path& shipped) {
  ArtSet set;
  set.palette = ArtBaker::LoadPalette(content);
  set.materialTextures = ArtBaker::BakeFolder(content, "Art/Materials", set.palette);
  set.shaders = ArtBaker::LoadShaders(content);
  const std::string stem = Stem(Key(content));
  if (!shipped.empty()) {
    if (Restore(set.atlas, shipped, stem, Files::Links::Follow)) return set;
    Log::Info("The game's baked art (" + shipped.string() +
              ") is missing or was baked from other art; the art comes from the cache in " +
              folder.string() + " or is baked now");
  }
  if (Restore(set.atlas, folder, stem, Files::Links::Refuse)) return set;
  BakeInto(set.atlas, content, set.palette, folder, stem);
  return set;
}

bool ArtCache::Bake(const Resources& content, const std::filesystem::path& folder) {
  SpriteAtlas atlas;
  return BakeInto(atlas, content, ArtBaker::LoadPalette(content), folder, Stem(Key(content)));
}

}  // namespace quobble
