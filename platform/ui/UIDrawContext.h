#pragma once
// What a graphic needs to turn itself into quads: the frame's draw list (in
// screen pixels), the sprite atlas, the glyphs, and the masks of its canvas.

#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/UIRect.h"

namespace quobble {

class RectTransform;

struct UIDrawContext {
  DrawList& out;
  const SpriteAtlas& atlas;
  TextLayout* text;           // none: texts are not drawn
  std::vector<UIRect> masks;  // screen pixels, of the canvas being drawn
  bool clipped = false;       // quads are cut to `clip` (UIClip)
  UIRect clip{};              // screen pixels

  // Appends a quad (corners counter-clockwise from bottom left) of `texture`;
  // with `outsideMasks`, only its parts outside every mask (axis-aligned quads).
  // Cut to `clip` first when `clipped`.
  void Quad(TextureId texture, const DrawVertex corners[4], bool outsideMasks);

 private:
  void QuadOutside(const DrawVertex corners[4], std::size_t mask);
  void QuadMasked(const DrawVertex corners[4], bool outsideMasks);
};

}  // namespace quobble
