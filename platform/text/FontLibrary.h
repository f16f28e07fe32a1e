#pragma once
// The game's fonts: every .ttf/.otf file of the content's Fonts/ folder,
// loaded with FreeType (no system font lookup), one glyph picture for all of
// them, and the fallback order of Fonts/fonts.json that picks a font for a
// character the asked font lacks. tools/font_subset.py cuts the fonts by the
// same rule, so each has the characters it will draw.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Resources.h"
#include "platform/text/FontFace.h"
#include "platform/text/GlyphAtlas.h"

namespace quobble {

class FontLibrary {
 public:
  static constexpr std::string_view kFolder = "Fonts";
  // The font folder's settings: {"fallback": [font names, the default first], ...}.
  static constexpr std::string_view kConfigFile = "fonts.json";

  // The fonts of content/Fonts/. Without any font the library is empty and
  // every text lays out as missing glyphs (with an Error in the log).
  explicit FontLibrary(const Resources& content);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The font of that name (file name without its extension), or nullptr.
  const FontFace* Find(std::string_view name) const;
  // The font of texts that name none: the first of the fallback order.
  const FontFace* Default() const { return order.empty() ? nullptr : order.front(); }
  // The font asked for, the default one for an empty or unknown name.
  const FontFace* FindOrDefault(std::string_view name) const;
  // The font that draws `character`: `primary` when it has the glyph, else
  // the first font of the fallback order that has it; nullptr when none has.
  const FontFace* FontFor(char32_t character, const FontFace* primary) const;
  // Puts the named fonts first in the fallback order, in the given order;
  // fonts it does not name follow by file name. Unknown names are logged.
  void SetFallbackOrder(const std::vector<std::string>& names);
  bool Empty() const { return fonts.empty(); }

  GlyphAtlas& Atlas() { return *atlas; }
  const GlyphAtlas& Atlas() const { return *atlas; }

 private:
  static std::vector<std::string> ReadFallbackOrder(const nlohmann::json& config,
                                                    const std::string& path);
  void CheckLanguageFonts(const nlohmann::json& config, const std::string& path) const;

  FT_LibraryRec_* freetype = nullptr;
  std::vector<std::unique_ptr<FontFace>> fonts;  // by file name
  std::vector<const FontFace*> order;            // fallback order
  std::unique_ptr<GlyphAtlas> atlas;
};

}  // namespace quobble
