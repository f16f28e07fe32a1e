#pragma once
// FreeType and HarfBuzz backend of GlyphSource. Implements:
// - loading a font file (found with FontLocator);
// - shaping a UTF-8 line with HarfBuzz (kerning, ligatures, any script the
//   font covers; direction and script guessed from the text);
// - rasterising glyphs on first use at kPixelsPerEm into a growing RGBA glyph
//   picture (white, coverage in alpha), also outlined glyphs grown with
//   FreeType's stroker.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/render/GlyphSource.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;
struct hb_buffer_t;

namespace quobble {

class FreetypeFont : public GlyphSource {
 public:
  static constexpr int kPixelsPerEm = 64;
  static constexpr int kPictureSide = 1024;  // pixels

  // The font of `path`, or nullptr (with a log line) when it cannot be loaded.
  static std::unique_ptr<FreetypeFont> Load(const std::string& path);
  ~FreetypeFont() override;
  FreetypeFont(const FreetypeFont&) = delete;
  FreetypeFont& operator=(const FreetypeFont&) = delete;

  float Layout(const std::string& utf8, float outline, std::vector<GlyphQuad>& out) override;
  const Image& Picture() const override { return picture; }
  std::uint32_t Version() const override { return version; }

 private:
  struct Cached {
    bool visible = false;
    Vec2 min, max;  // em, from the pen on the baseline
    Vec2 uvMin, uvMax;
  };
  FreetypeFont() = default;
  const Cached& Glyph(unsigned index, int outline64);
  Cached Rasterize(unsigned index, int outline64);
  bool Place(int w, int h, int& x, int& y);

  FT_LibraryRec_* library = nullptr;
  FT_FaceRec_* face = nullptr;
  hb_font_t* shaper = nullptr;
  hb_buffer_t* buffer = nullptr;
  Image picture{kPictureSide, kPictureSide};
  std::map<std::pair<unsigned, int>, Cached> glyphs;  // by glyph index and outline (1/64 px)
  int penX = 1, penY = 1, shelf = 0;                  // packing of the picture, pixels
  std::uint32_t version = 1;
};

}  // namespace quobble
