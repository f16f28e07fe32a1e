#include "platform/text/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace quobble {

FontLibrary::FontLibrary(const Resources& content) {
  if (FT_Init_FreeType(&freetype) != 0) {
    Log::Error("FreeType could not start; no text is drawn");
    freetype = nullptr;
  }
  atlas = std::make_unique<GlyphAtlas>(freetype);
  for (const char* extension : {".ttf", ".otf"})
    for (const std::string& relative : content.List(kFolder, extension)) {
      std::string name = std::filesystem::path(relative).stem().string();
      const int id = int(fonts.size());
      if (auto face = FontFace::Load(freetype, content.PathOf(relative).string(), name, id))
        fonts.push_back(std::move(face));
    }
  std::sort(fonts.begin(), fonts.end(),
            [](const auto& a, const auto& b) { return a->Name() < b->Name(); });
  for (const auto& font : fonts) order.push_back(font.get());
  if (fonts.empty()) {
    Log::Error("No font in " + content.PathOf(kFolder).string() + "; texts show no glyphs");
    return;
  }
  const std::string path = std::string(kFolder) + "/" + std::string(kConfigFile);
  if (!content.Exists(path)) return;
  const nlohmann::json config =
      nlohmann::json::parse(content.ReadText(path).value_or(""), nullptr, false);
  SetFallbackOrder(ReadFallbackOrder(config, path));
  CheckLanguageFonts(config, path);
}

// The "fallback" list of Fonts/fonts.json; without it the fonts follow by name.
std::vector<std::string> FontLibrary::ReadFallbackOrder(const nlohmann::json& config,
                                                        const std::string& path) {
  const auto fallback = config.is_object() ? config.find("fallback") : config.end();
  std::vector<std::string> names;
  if (config.is_object() && fallback != config.end() && fallback->is_array())
    for (const nlohmann::json& name : *fallback)
      if (name.is_string()) names.push_back(name.get<std::string>());
  if (names.empty())
    Log::Error(path + " has no list of fonts under \"fallback\"; fonts go by name");
  return names;
}

// The fonts the "languages" table of Fonts/fonts.json gives the languages
// are fonts of the folder (the table itself is read with the languages).
void FontLibrary::CheckLanguageFonts(const nlohmann::json& config, const std::string& path) const {
  const auto languages = config.is_object() ? config.find("languages") : config.end();
  if (!config.is_object() || languages == config.end() || !languages->is_object()) return;
  for (const auto& [language, font] : languages->items())
    if (font.is_string() && !Find(font.get<std::string>()))
      Log::Warning(path + ": " + language + " names the font '" + font.get<std::string>() +
                   "', which is not loaded; its texts take the default font");
}

FontLibrary::~FontLibrary() {
  atlas.reset();
  fonts.clear();  // faces before the library that made them
  if (freetype) FT_Done_FreeType(freetype);
}

const FontFace* FontLibrary::Find(std::string_view name) const {
  for (const auto& font : fonts)
    if (font->Name() == name) return font.get();
  return nullptr;
}

const FontFace* FontLibrary::FindOrDefault(std::string_view name) const {
  const FontFace* font = name.empty() ? nullptr : Find(name);
  return font ? font : Default();
}

const FontFace* FontLibrary::FontFor(char32_t character, const FontFace* primary) const {
  if (primary && primary->HasGlyph(character)) return primary;
  for (const FontFace* font : order)
    if (font != primary && font->HasGlyph(character)) return font;
  return nullptr;
}

void FontLibrary::SetFallbackOrder(const std::vector<std::string>& names) {
  std::vector<const FontFace*> ordered;
  for (const std::string& name : names) {
    const FontFace* font = Find(name);
    if (!font) {
      Log::Warning(std::string(kFolder) + "/" + std::string(kConfigFile) +
                   ": the fallback order names the font '" + name + "', which is not loaded");
      continue;
    }
    if (std::find(ordered.begin(), ordered.end(), font) == ordered.end()) ordered.push_back(font);
  }
  for (const auto& font : fonts)
    if (std::find(ordered.begin(), ordered.end(), font.get()) == ordered.end())
      ordered.push_back(font.get());
  order = std::move(ordered);
}

}  // namespace quobble
