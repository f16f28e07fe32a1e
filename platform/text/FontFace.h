#pragma once
// FreeType and HarfBuzz backend of one font file. Implements:
// - loading the face at GlyphAtlas::kPixelsPerEm;
// - telling whether the font has a glyph for a character (font fallback);
// - the line metrics in em (ascender, descender, line height);
// - HarfBuzz shaping of one run of a single script and direction.

#include <cstdint>
#include <memory>
#include <string>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;
struct hb_buffer_t;

namespace quobble {

class FontFace {
 public:
  // The face of `path`, or nullptr (with a log line) when it cannot be loaded
  // or fails FontFileCheck (cut short, flipped bits).
  // `name` is how texts ask for it: the file name without ".ttf"/".otf".
  static std::unique_ptr<FontFace> Load(FT_LibraryRec_* library, const std::string& path,
                                        std::string name, int id);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const std::string& Name() const { return name; }
  int Id() const { return id; }  // index in its FontLibrary, part of a glyph's atlas key
  bool HasGlyph(char32_t character) const;
  float Ascender() const { return ascender; }    // em above the baseline
  float Descender() const { return descender; }  // em below the baseline, positive
  float LineHeight() const { return lineHeight; }

  FT_FaceRec_* Face() const { return face; }
  hb_font_t* Shaper() const { return shaper; }

 private:
  FontFace() = default;

  std::string bytes;  // the file, read whole: FreeType reads its tables from here
  FT_FaceRec_* face = nullptr;
  hb_font_t* shaper = nullptr;
  std::string name;
  int id = 0;
  float ascender = 0.8f;
  float descender = 0.2f;
  float lineHeight = 1.2f;
};

}  // namespace quobble
