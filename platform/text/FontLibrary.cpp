#include "platform/text/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/DeferredWork.h"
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
      FontFile file;
      file.name = std::filesystem::path(relative).stem().string();
      file.path = content.PathOf(relative).string();
      files.push_back(std::move(file));
    }
  std::sort(files.begin(), files.end(),
            [](const FontFile& a, const FontFile& b) { return a.name < b.name; });
  for (std::size_t i = 0; i < files.size(); ++i) order.push_back(i);
  if (files.empty()) {
    Log::Error("No font in " + content.PathOf(kFolder).string() + "; texts show no glyphs");
    return;
  }
  const std::string path = std::string(kFolder) + "/" + std::string(kConfigFile);
  if (!content.Exists(path)) return;
  const nlohmann::json config =
      nlohmann::json::parse(content.ReadText(path).value_or(""), nullptr, false);
  SetFallbackOrder(ReadFallbackOrder(config, path));
  CheckLanguageFonts(config, path);
  ReadLineBoxes(config, path);
}

// The "lineBoxes" of Fonts/fonts.json: the fonts laid out in a line box of
// their own, set on each face as it is read. A box of an unknown font, or
// not two numbers in 0..3 em with a positive sum, is logged and the font
// keeps its own metrics.
void FontLibrary::ReadLineBoxes(const nlohmann::json& root, const std::string& path) {
  if (!root.is_object() || !root.contains("lineBoxes")) return;
  if (!root["lineBoxes"].is_object()) {
    Log::Warning(path + ": \"lineBoxes\" is not a table; every font keeps its own line box");
    return;
  }
  auto inRange = [](const nlohmann::json& v) {
    return v.is_number() && v.get<float>() >= 0.0f && v.get<float>() <= 3.0f;
  };
  for (const auto& [name, box] : root["lineBoxes"].items()) {
    FontFile* file = FileNamed(name);
    const bool valid = box.is_array() && box.size() == 2 && inRange(box[0]) && inRange(box[1]) &&
                       box[0].get<float>() + box[1].get<float>() > 0.0f;
    if (!file || !valid) {
      Log::Warning(path + ": the line box of '" + name + "' is ignored");
      continue;
    }
    file->lineAbove = box[0].get<float>();
    file->lineBelow = box[1].get<float>();
  }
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
    if (font.is_string() && !FileNamed(font.get<std::string>()))
      Log::Warning(path + ": " + language + " names the font '" + font.get<std::string>() +
                   "', which is not in the folder; its texts take the default font");
}

FontLibrary::~FontLibrary() {
  atlas.reset();
  files.clear();  // faces before the library that made them
  if (freetype) FT_Done_FreeType(freetype);
}

FontLibrary::FontFile* FontLibrary::FileNamed(std::string_view name) const {
  for (FontFile& file : files)
    if (file.name == name) return &file;
  return nullptr;
}

const FontFace* FontLibrary::Load(FontFile& file) const {
  if (file.read) return file.face.get();
  file.read = true;
  const int id = int(&file - files.data());
  file.face = FontFace::Load(freetype, file.path, file.name, id);
  if (file.face && file.lineAbove + file.lineBelow > 0.0f)
    file.face->SetLineBox(file.lineAbove, file.lineBelow);
  return file.face.get();
}

const FontFace* FontLibrary::Find(std::string_view name) const {
  FontFile* file = FileNamed(name);
  return file ? Load(*file) : nullptr;
}

const FontFace* FontLibrary::Default() const {
  for (const std::size_t index : order)
    if (const FontFace* font = Load(files[index])) return font;
  return nullptr;
}

const FontFace* FontLibrary::FindOrDefault(std::string_view name) const {
  const FontFace* font = name.empty() ? nullptr : Find(name);
  return font ? font : Default();
}

// The fonts after `primary` are read only as the search reaches them, so a
// character its own font has never reads another file.
const FontFace* FontLibrary::FontFor(char32_t character, const FontFace* primary) const {
  if (primary && primary->HasGlyph(character)) return primary;
  for (const std::size_t index : order) {
    const FontFace* font = Load(files[index]);
    if (font && font != primary && font->HasGlyph(character)) return font;
  }
  return nullptr;
}

void FontLibrary::SetFallbackOrder(const std::vector<std::string>& names) {
  std::vector<std::size_t> ordered;
  for (const std::string& name : names) {
    const FontFile* file = FileNamed(name);
    if (!file) {
      Log::Warning(std::string(kFolder) + "/" + std::string(kConfigFile) +
                   ": the fallback order names the font '" + name +
                   "', which is not in the folder");
      continue;
    }
    const std::size_t index = std::size_t(file - files.data());
    if (std::find(ordered.begin(), ordered.end(), index) == ordered.end()) ordered.push_back(index);
  }
  for (std::size_t i = 0; i < files.size(); ++i)
    if (std::find(ordered.begin(), ordered.end(), i) == ordered.end()) ordered.push_back(i);
  order = std::move(ordered);
}

void FontLibrary::LoadLater(DeferredWork& work) {
  if (!work.HeldBack()) return;
  for (const std::size_t index : order)
    if (!files[index].read) work.Add([this, index] { Load(files[index]); });
}

int FontLibrary::LoadedCount() const {
  return int(std::count_if(files.begin(), files.end(), [](const FontFile& f) { return f.read; }));
}

}  // namespace quobble
