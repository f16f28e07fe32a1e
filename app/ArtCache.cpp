#include "app/ArtCache.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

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

std::string Header(int width, int height) {
  std::string header(kHeaderBytes, '\0');
  std::memcpy(header.data(), kMagic, sizeof kMagic);
  PutUint32(header.data() + 8, std::uint32_t(width));
  PutUint32(header.data() + 12, std::uint32_t(height));
  return header;
}

// The header, then the pixels straight from the picture (no copy of them).
bool WritePicture(const Image& picture, const std::filesystem::path& path) {
  const std::string header = Header(picture.Width(), picture.Height());
  const std::string_view pixels(reinterpret_cast<const char*>(picture.Pixels().data()),
                                picture.Pixels().size() * sizeof(Rgba8));
  return Files::WriteAtomicParts(path, {header, pixels});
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

// Removes the caches of other art from `folder` (creating it if need be).
void RemoveOtherArt(const std::filesystem::path& folder, const std::string& stem) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(kPrefix, 0) == 0 && name.rfind(stem, 0) != 0)
      std::filesystem::remove(entry.path(), ec);
  }
}

// Paints a laid-out page and writes it to `path`, then lets go of its
// picture and reads it back from the file as a restored page is (so a first
// start holds no more than a later one); a page that cannot be written stays
// in memory (false). A page without sprites has no file.
bool StorePage(SpriteAtlas& atlas, int page, const std::map<std::string, VectorArt>& sprites,
               const std::filesystem::path& path) {
  Image picture = atlas.Compose(page, ArtBaker::SpritePainter(sprites));
  if (picture.Empty()) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return true;
  }
  std::optional<SpriteAtlas::StoredPage> stored;
  if (WritePicture(picture, path)) stored = OpenPicture(path, Files::Links::Refuse);
  if (!stored || !atlas.Keep(page, std::move(*stored))) {
    atlas.Keep(page, std::move(picture));
    return false;
  }
  return true;
}

void ReportUnwritten(const std::filesystem::path& folder) {
  Log::Warning("The art cache could not be written to " + folder.string());
}

// The second page of a bake, made in pieces between the frames after the
// first (Step): painted a sprite a piece, into a picture that grows by the
// rows each sprite reaches, then written a megabyte a piece, then put in
// place with the regions, which complete the cache. Rows asked for before
// that come once the rest is done at once (Finish).
class PendingPage {
 public:
  PendingPage(const SpriteAtlas& atlas, std::map<std::string, VectorArt> art,
              std::filesystem::path pixels, std::filesystem::path regions)
      : placed(atlas.Placements(1)),
        picture(atlas.Width(1), 0),
        height(atlas.Height(1)),
        pixelsPath(std::move(pixels)),
        regionsPath(std::move(regions)),
        regionsText(RegionsJson(atlas).dump()) {
    for (const SpriteAtlas::Placement& sprite : placed) {
      auto it = art.find(sprite.name);
      if (it != art.end()) sprites.insert(art.extract(it));
    }
  }
  // The pieces Step takes: a sprite each, the opening, the parts, the commit.
  std::size_t Pieces() const { return placed.size() + 2 + (Bytes() + kPart - 1) / kPart; }
  // One piece of the work; false once the page is stored (or kept in memory).
  bool Step() {
    if (painted < placed.size()) {
      Paint(placed[painted++]);
      if (painted == placed.size()) picture.AddRows(height - picture.Height());
    } else if (!file && !done) {
      Open();
    } else if (file && written < Bytes()) {
      WritePart();
    } else if (file) {
      Commit();
    }
    return !done;
  }
  void Finish() {
    while (Step()) {
    }
  }
  bool Rows(int first, int count, Rgba8* pixels) {
    Finish();
    if (stored) return stored->rows(first, count, pixels);
    const auto row = picture.Pixels().begin() + std::ptrdiff_t(first) * picture.Width();
    std::copy(row, row + std::ptrdiff_t(count) * picture.Width(), pixels);
    return true;
  }

 private:
  static constexpr std::size_t kPart = 1u << 20;  // bytes written a piece

  std::size_t Bytes() const { return std::size_t(picture.Width()) * std::size_t(height) * 4; }
  void Paint(const SpriteAtlas::Placement& sprite) {
    // Only the rows down to the sprite's padding are made: the page's
    // zeros come a shelf at a time, not the whole page in one piece.
    if (picture.Pixels().capacity() == 0)
      picture.Pixels().reserve(std::size_t(picture.Width()) * std::size_t(height));
    const int reach = sprite.y + sprite.size.height + SpriteAtlas::kPadding;
    if (reach > picture.Height()) picture.AddRows(reach - picture.Height());
    SpriteAtlas::PaintPlaced(sprite, picture, ArtBaker::SpritePainter(sprites));
  }
  void Open() {
    sprites.clear();
    file = Files::StartParts(pixelsPath, kHeaderBytes + Bytes());
    if (!file) return Fail();
    const std::string header = Header(picture.Width(), height);
    if (std::fwrite(header.data(), 1, header.size(), file.get()) != header.size()) Fail();
  }
  void WritePart() {
    const std::size_t bytes = std::min(kPart, Bytes() - written);
    const char* from = reinterpret_cast<const char*>(picture.Pixels().data()) + written;
    if (std::fwrite(from, 1, bytes, file.get()) != bytes) return Fail();
    written += bytes;
  }
  void Commit() {
    if (Files::CommitParts(std::move(file), pixelsPath))
      stored = OpenPicture(pixelsPath, Files::Links::Refuse);
    done = true;
    if (!stored) return ReportUnwritten(regionsPath.parent_path());
    picture = Image();
    if (!Files::WriteAtomic(regionsPath, regionsText)) ReportUnwritten(regionsPath.parent_path());
  }
  // The page stays in memory; the cache stays incomplete, and the next start bakes again.
  void Fail() {
    file.reset();
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(pixelsPath) += ".tmp", ec);
    done = true;
    ReportUnwritten(regionsPath.parent_path());
  }

  std::map<std::string, VectorArt> sprites;  // the page's own, until it is painted
  std::vector<SpriteAtlas::Placement> placed;
  Image picture;            // as far as it is painted: the rows down to the last sprite's
  int height = 0;           // the page's rows
  std::size_t painted = 0;  // sprites of `placed`
  std::filesystem::path pixelsPath, regionsPath;
  std::string regionsText;
  std::shared_ptr<std::FILE> file;  // the pixels' temporary while it is written
  std::size_t written = 0;          // bytes of the pixels in it
  bool done = false;
  std::optional<SpriteAtlas::StoredPage> stored;  // once in place
};

// Leaves the atlas's second page to `later`: its rows come from a pending
// page, which the queued pieces make and store.
void PaintLater(SpriteAtlas& atlas, std::map<std::string, VectorArt> sprites,
                const std::filesystem::path& folder, const std::string& stem, DeferredWork& later) {
  auto pending = std::make_shared<PendingPage>(
      atlas, std::move(sprites), PixelsPath(folder, stem, 1), folder / (stem + ".json"));
  atlas.Keep(1, SpriteAtlas::StoredPage{atlas.Width(1), atlas.Height(1),
                                        [pending](int first, int count, Rgba8* pixels) {
                                          return pending->Rows(first, count, pixels);
                                        }});
  for (std::size_t i = 0; i < pending->Pieces(); ++i) later.Add([pending] { pending->Step(); });
}

// Stores the laid-out atlas's pages one at a time under the key, then its
// regions (a cache is complete only once they are there), removing the
// caches of older art. With `later` holding work back, the second page is
// left to it (PaintLater) once the first is stored.
bool Store(SpriteAtlas& atlas, std::map<std::string, VectorArt> sprites,
           const std::filesystem::path& folder, const std::string& stem, DeferredWork* later) {
  RemoveOtherArt(folder, stem);
  bool written = StorePage(atlas, 0, sprites, PixelsPath(folder, stem, 0));
  if (written && later && later->HeldBack() && !atlas.Placements(1).empty()) {
    PaintLater(atlas, std::move(sprites), folder, stem, *later);
    return true;
  }
  written = StorePage(atlas, 1, sprites, PixelsPath(folder, stem, 1)) && written;
  if (written && Files::WriteAtomic(folder / (stem + ".json"), RegionsJson(atlas).dump()))
    return true;
  ReportUnwritten(folder);
  return false;
}

// Lays out and stores the content's atlas; its pages are then read from
// `folder`, or kept in memory where they could not be written.
bool BakeInto(SpriteAtlas& atlas, const Resources& content, const Palette& palette,
              const std::filesystem::path& folder, const std::string& stem,
              DeferredWork* later = nullptr) {
  std::map<std::string, VectorArt> sprites = ArtBaker::ParseFolder(content, "Art/Sprites", palette);
  ArtBaker::LaySprites(atlas, sprites, ArtBaker::LoadAtlasPages(content));
  return Store(atlas, std::move(sprites), folder, stem, later);
}

// The start of every key: the cache's layout and the packing.
std::uint64_t FormatKey() {
  return Mix(0xcbf29ce484222325ull,
             std::to_string(kFormat) + "/" + std::to_string(SpriteAtlas::kPadding));
}

constexpr std::size_t kDigestDigits = 64;

// The key from the build's digest where one is given and readable, else
// from the art files themselves (with a log line for a digest that is not).
std::uint64_t KeyOf(const Resources& content, const std::filesystem::path& artDigest) {
  if (artDigest.empty()) return ArtCache::Key(content);
  std::string error;
  const std::optional<std::string> text =
      Files::Read(artDigest, kDigestDigits + 1, &error, Files::Links::Follow);
  if (const std::optional<std::uint64_t> key = text ? ArtCache::Key(*text) : std::nullopt)
    return *key;
  Log::Warning("The build's digest of the art (" + artDigest.string() + ") cannot be used (" +
               (text ? std::string("not 64 hex digits") : error) +
               "); the art files are read for the atlas's key");
  return ArtCache::Key(content);
}

}  // namespace

std::uint64_t ArtCache::Key(const Resources& content) {
  std::uint64_t h = FormatKey();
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

std::optional<std::uint64_t> ArtCache::Key(std::string_view artDigest) {
  if (!artDigest.empty() && artDigest.back() == '\n') artDigest.remove_suffix(1);
  if (artDigest.size() != kDigestDigits ||
      artDigest.find_first_not_of("0123456789abcdef") != std::string_view::npos)
    return std::nullopt;
  return Mix(Mix(FormatKey(), "art digest"), artDigest);
}

ArtSet ArtCache::Load(const Resources& content, const std::filesystem::path& folder,
                      const ArtSources& sources) {
  ArtSet set;
  set.palette = ArtBaker::LoadPalette(content);
  set.materialTextures = ArtBaker::BakeFolder(content, "Art/Materials", set.palette);
  set.shaders = ArtBaker::LoadShaders(content);
  const std::string stem = Stem(KeyOf(content, sources.artDigest));
  const std::filesystem::path& shipped = sources.shipped;
  if (!shipped.empty()) {
    if (Restore(set.atlas, shipped, stem, Files::Links::Follow)) return set;
    Log::Info("The game's baked art (" + shipped.string() +
              ") is missing or was baked from other art; the art comes from the cache in " +
              folder.string() + " or is baked now");
  }
  if (Restore(set.atlas, folder, stem, Files::Links::Refuse)) return set;
  BakeInto(set.atlas, content, set.palette, folder, stem, sources.later);
  return set;
}

bool ArtCache::Bake(const Resources& content, const std::filesystem::path& folder) {
  SpriteAtlas atlas;
  return BakeInto(atlas, content, ArtBaker::LoadPalette(content), folder, Stem(Key(content)));
}

}  // namespace quobble
