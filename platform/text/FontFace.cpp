#include "platform/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <optional>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/text/FontFileCheck.h"
#include "platform/text/GlyphAtlas.h"

namespace quobble {

std::unique_ptr<FontFace> FontFace::Load(FT_LibraryRec_* library, const std::string& path,
                                         std::string name, int id) {
  std::unique_ptr<FontFace> font(new FontFace());
  std::string error;
  std::optional<std::string> bytes = Files::Read(path, Files::kMaxReadBytes, &error);
  if (bytes && !FontFileCheck::Check(*bytes, error)) bytes.reset();
  if (!bytes) {
    Log::Warning("The font " + path + " is skipped: " + error +
                 "; its texts take the next font of the fallback order");
    return nullptr;
  }
  font->bytes = std::move(*bytes);
  const auto* data = reinterpret_cast<const FT_Byte*>(font->bytes.data());
  if (!library ||
      FT_New_Memory_Face(library, data, FT_Long(font->bytes.size()), 0, &font->face) != 0 ||
      FT_Set_Pixel_Sizes(font->face, 0, GlyphAtlas::kPixelsPerEm) != 0) {
    Log::Error("Could not load the font " + path);
    return nullptr;
  }
  font->shaper = hb_ft_font_create_referenced(font->face);
  font->name = std::move(name);
  font->id = id;
  const float units = float(font->face->units_per_EM);
  if (units > 0.0f) {
    font->ascender = float(font->face->ascender) / units;
    font->descender = -float(font->face->descender) / units;
    font->lineHeight = float(font->face->height) / units;
  }
  return font;
}

FontFace::~FontFace() {
  if (shaper) hb_font_destroy(shaper);
  if (face) FT_Done_Face(face);
}

bool FontFace::HasGlyph(char32_t character) const {
  return FT_Get_Char_Index(face, FT_ULong(character)) != 0;
}

}  // namespace quobble
