/*
 * Turns the content folder's palette, pictures and shader sources into one ArtSet, in an order set
 * by what each step needs. The palette comes first, because parsing a picture resolves its colour
 * names through it. Sprites are then parsed but not painted, since laying out the atlas needs just
 * their sizes; each page is composed afterwards from the same parsed map. Materials skip the atlas
 * and are rasterized one by one. A file that can't be read or parsed is left out and loading goes
 * on.
 */
#include "platform/render/ArtBaker.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/JsonText.h"
#include "platform/Log.h"

namespace quobble {

Palette ArtBaker::LoadPalette(const Resources& resources) {
  Palette palette;
  const std::optional<std::string> text = resources.ReadText(kPaletteFile, kMaxPaletteBytes);
  if (!text) return palette;
  std::string error;
  const std::optional<nlohmann::json> doc = JsonText::Parse(*text, 1, error);
  if (doc && !doc->is_object()) error = "it is not a JSON object";
  // Counts entries before any colour is parsed: 256 are accepted, 257 reject the whole palette.
  if (doc && doc->size() > kMaxPaletteColours)
    error = "it has more than " + std::to_string(kMaxPaletteColours) + " colours";
  if (!error.empty()) {
    Log::Error(std::string(kPaletteFile) + " is malformed (" + error +
               "); pictures that name its colours are skipped");
    // Still empty here, as entries are added only below, so a malformed file never yields half a
    // palette.
    return palette;
  }
  // Past this point a bad value costs just its own entry: a number, or a string ParseColor
  // refuses, is logged and the other colours stay.
  for (const auto& [name, value] : doc->items()) {
    const std::optional<Color> c =
        value.is_string() ? VectorArt::ParseColor(value.get<std::string>(), {}) : std::nullopt;
    if (c) {
      palette[name] = *c;
    } else {
      Log::Warning(std::string(kPaletteFile) + ": colour " + name + " is not #rrggbb");
    }
  }
  return palette;
}

std::map<std::string, VectorArt> ArtBaker::ParseFolder(const Resources& resources,
                                                       const std::string& folder,
                                                       const Palette& palette) {
  std::map<std::string, VectorArt> pictures;
  for (const std::string& file : resources.List(folder, ".json")) {
    const std::optional<std::string> text = resources.ReadText(file, VectorArt::kMaxFileBytes);
    if (!text) continue;
    // The key is the file name without folder and extension, so "Art/Sprites/hero.json" becomes
    // "hero". Of two files with the same stem, the one listed later wins.
    if (std::optional<VectorArt> art = VectorArt::Parse(*text, palette, file))
      pictures[std::filesystem::path(file).stem().string()] = std::move(*art);
  }
  return pictures;
}

std::map<std::string, Image> ArtBaker::BakeFolder(const Resources& resources,
                                                  const std::string& folder,
                                                  const Palette& palette) {
  std::map<std::string, Image> pictures;
  for (const auto& [name, art] : ParseFolder(resources, folder, palette))
    pictures[name] = art.Rasterize();
  return pictures;
}

void ArtBaker::LaySprites(SpriteAtlas& atlas, const std::map<std::string, VectorArt>& sprites,
                          const SpriteAtlas::PagePredicate& onSecondPage) {
  std::map<std::string, SpriteAtlas::SpriteSize> sizes;
  for (const auto& [name, art] : sprites) sizes[name] = {art.Pixels().width, art.Pixels().height};
  atlas.Lay(sizes, onSecondPage);
}

// The lambda holds a reference to the map, not a copy. The lookup throws for a name the map lacks,
// so paint with the same map that was given to LaySprites.
SpriteAtlas::Painter ArtBaker::SpritePainter(const std::map<std::string, VectorArt>& sprites) {
  return [&sprites](const std::string& name, Image& page, int x, int y) {
    sprites.at(name).RasterizeInto(page, x, y);
  };
}

std::map<std::string, std::string> ArtBaker::LoadShaders(const Resources& resources) {
  std::map<std::string, std::string> shaders;
  for (const std::string& file : resources.List("Shaders", ".frag"))
    if (std::optional<std::string> text = resources.ReadText(file))
      shaders[std::filesystem::path(file).stem().string()] = std::move(*text);
  return shaders;
}

// The longest prefix of `name` in either list decides its page; a name
// neither list starts goes on the first.
SpriteAtlas::PagePredicate ArtBaker::LoadAtlasPages(const Resources& resources) {
  // The file is optional: without it the empty predicate is returned and nothing is logged here.
  if (!resources.Exists(kAtlasPagesFile)) return {};
  const std::optional<std::string> text = resources.ReadText(kAtlasPagesFile);
  if (!text) return {};
  std::string error;
  const std::optional<nlohmann::json> doc = JsonText::Parse(*text, 2, error);
  std::vector<std::string> lists[2];
  if (doc && !doc->is_object()) error = "it is not a JSON object";
  // The loop condition stops before the second list once the first has set an error, and a missing
  // list counts as empty.
  for (int page = 0; doc && error.empty() && page < 2; ++page) {
    const nlohmann::json& list =
        doc->value(page == 0 ? "first" : "second", nlohmann::json::array());
    if (!list.is_array()) error = "a page's list is not an array";
    for (const auto& prefix : list.is_array() ? list : nlohmann::json::array()) {
      if (prefix.is_string())
        lists[page].push_back(prefix.get<std::string>());
      else
        error = "a prefix is not a string";
    }
  }
  if (!error.empty()) {
    Log::Error(std::string(kAtlasPagesFile) + " is malformed (" + error +
               "); every sprite goes on the first page");
    return {};
  }
  // The lists are copied into the lambda because it outlives this call.
  return [first = lists[0], second = lists[1]](const std::string& name) {
    auto longest = [&name](const std::vector<std::string>& prefixes) {
      std::size_t best = 0;
      // Only a strictly longer match replaces best, and an empty prefix never counts.
      for (const std::string& p : prefixes)
        if (p.size() > best && name.compare(0, p.size(), p) == 0) best = p.size();
      return best;
    };
    // With "boss" in second and "boss_e" in first, "boss_eye" scores 4 against 6 and stays on the
    // first page, while "boss_arm" scores 4 against 0 and goes on the second. A tie, such as the
    // same prefix in both lists, stays on the first.
    return longest(second) > longest(first);
  };
}

ArtSet ArtBaker::Bake(const Resources& resources) {
  ArtSet set;
  set.palette = LoadPalette(resources);
  const std::map<std::string, VectorArt> sprites =
      ParseFolder(resources, "Art/Sprites", set.palette);
  LaySprites(set.atlas, sprites, LoadAtlasPages(resources));
  // Pages are composed one at a time, after LaySprites has fixed the places and while the local
  // sprites map, which the painter refers to, is still alive.
  for (int page = 0; page < SpriteAtlas::kPages; ++page)
    set.atlas.Keep(page, set.atlas.Compose(page, SpritePainter(sprites)));
  set.materialTextures = BakeFolder(resources, "Art/Materials", set.palette);
  set.shaders = LoadShaders(resources);
  return set;
}

}  // namespace quobble
