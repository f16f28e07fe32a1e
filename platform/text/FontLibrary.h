#pragma once
// The game's fonts: every .ttf/.otf file of the content's Fonts/ folder,
// loaded with FreeType (no system font lookup), one glyph picture for all of
// them, and the fallback order of Fonts/fonts.json that picks a font for a
// character the asked font lacks. tools/font_subset.py cuts the fonts by the
// same rule, so each has the characters it will draw.
//
// A font file is read when a text first needs it: when it is asked for by
// name, or when the fallback order reaches it for a character that the fonts
// before it lack. A start thus reads only the fonts of the texts it lays out
// (a Latin menu reads one file of the eight), and a layout is always the one
// that every font loaded up front would give: no text is laid out without a
// font it needs. LoadLater hands the loading of the others to deferred work,
// so that a page reads them between frames instead of in the frame that
// first needs one.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Resources.h"
#include "platform/text/FontFace.h"
#include "platform/text/GlyphAtlas.h"

namespace quobble {

class DeferredWork;

class FontLibrary {
 public:
  static constexpr std::string_view kFolder = "Fonts";
  // The font folder's settings: {"fallback": [font names, the default first],
  // "lineBoxes": {font name: [em above, em below the baseline]}, ...}.
  static constexpr std::string_view kConfigFile = "fonts.json";

  // The fonts of content/Fonts/, none read yet. Without any font file the
  // library is empty and every text lays out as missing glyphs (with an
  // Error in the log); a damaged file is logged when it is first needed and
  // its texts take the next font of the fallback order.
  explicit FontLibrary(const Resources& content);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The font of that name (file name without its extension), or nullptr.
  const FontFace* Find(std::string_view name) const;
  // The font of texts that name none: the first of the fallback order.
  const FontFace* Default() const;
  // The font asked for, the default one for an empty or unknown name.
  const FontFace* FindOrDefault(std::string_view name) const;
  // The font that draws `character`: `primary` when it has the glyph, else
  // the first font of the fallback order that has it; nullptr when none has.
  const FontFace* FontFor(char32_t character, const FontFace* primary) const;
  // Puts the named fonts first in the fallback order, in the given order;
  // fonts it does not name follow by file name. Unknown names are logged.
  void SetFallbackOrder(const std::vector<std::string>& names);
  // Hands `work` one piece per font file not read yet, in the fallback
  // order, where the work is held back (the page). Elsewhere it does
  // nothing: a file is read when first needed, which costs a start nothing.
  // The library outlives the pieces (the scene's work drops them when cleared).
  void LoadLater(DeferredWork& work);
  // Font files read so far (damaged ones included): a start's own cost.
  int LoadedCount() const;
  bool Empty() const { return files.empty(); }

  GlyphAtlas& Atlas() { return *atlas; }
  const GlyphAtlas& Atlas() const { return *atlas; }

 private:
  // One font file of the folder; its face is made on the first need.
  struct FontFile {
    std::string name;  // how texts ask for it: the file name without extension
    std::string path;
    float lineAbove = 0.0f, lineBelow = 0.0f;  // em; both 0: the font's own box
    bool read = false;                         // Load was tried (a damaged file once)
    std::unique_ptr<FontFace> face;            // nullptr until read, or when damaged
  };

  static std::vector<std::string> ReadFallbackOrder(const nlohmann::json& config,
                                                    const std::string& path);
  void CheckLanguageFonts(const nlohmann::json& config, const std::string& path) const;
  void ReadLineBoxes(const nlohmann::json& config, const std::string& path);
  FontFile* FileNamed(std::string_view name) const;
  // The face of `file`, read on the first call; nullptr for a damaged file.
  const FontFace* Load(FontFile& file) const;

  FT_LibraryRec_* freetype = nullptr;
  // By file name; the faces are made lazily from const lookups, the fonts a
  // text would find being the same whether they are read yet or not.
  mutable std::vector<FontFile> files;
  std::vector<std::size_t> order;  // indices into `files`, fallback order
  std::unique_ptr<GlyphAtlas> atlas;
};

}  // namespace quobble
