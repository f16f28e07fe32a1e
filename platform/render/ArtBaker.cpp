#include "platform/render/ArtBaker.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace quobble {

Palette ArtBaker::LoadPalette(const Resources& resources) {
  Palette palette;
  const std::optional<std::string> text = resources.ReadText("Art/palette.json");
  if (!text) return palette;
  const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Error("Art/palette.json is malformed; pictures fall back to their own colours");
    return palette;
  }
  for (const auto& [name, value] : doc.items()) {
    const std::optional<Color> c =
        value.is_string() ? VectorArt::ParseColor(value.get<std::string>(), {}) : std::nullopt;
    if (c) {
      palette[name] = *c;
    } else {
      Log::Warning("Art/palette.json: colour " + name + " is not #rrggbb");
    }
  }
  return palette;
}

std::map<std::string, Image> ArtBaker::BakeFolder(const Resources& resources,
                                                  const std::string& folder,
                                                  const Palette& palette) {
  std::map<std::string, Image> pictures;
  for (const std::string& file : resources.List(folder, ".json")) {
    const std::optional<std::string> text = resources.ReadText(file);
    if (!text) continue;
    if (std::optional<VectorArt> art = VectorArt::Parse(*text, palette, file))
      pictures[std::filesystem::path(file).stem().string()] = art->Rasterize();
  }
  return pictures;
}

std::map<std::string, std::string> ArtBaker::LoadShaders(const Resources& resources) {
  std::map<std::string, std::string> shaders;
  for (const std::string& file : resources.List("Shaders", ".frag"))
    if (std::optional<std::string> text = resources.ReadText(file))
      shaders[std::filesystem::path(file).stem().string()] = std::move(*text);
  return shaders;
}

ArtSet ArtBaker::Bake(const Resources& resources) {
  ArtSet set;
  set.palette = LoadPalette(resources);
  set.atlas.Build(BakeFolder(resources, "Art/Sprites", set.palette));
  set.materialTextures = BakeFolder(resources, "Art/Materials", set.palette);
  set.shaders = LoadShaders(resources);
  return set;
}

}  // namespace quobble
