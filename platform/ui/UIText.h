#pragma once
// A text in the element's rectangle, laid out by the text layout (shaping,
// font fallback, wrapping): aligned in the rectangle, optionally outlined,
// and with autoSize shrunk from maxSize (down to minSize) until it fits. The
// text is laid out again only when the string, a size, the outline or the
// rectangle change; drawing an unchanged text allocates nothing.

#include <cstdint>
#include <string>

#include "platform/FontStyle.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/UIGraphic.h"
#include "platform/ui/UIRect.h"

namespace quobble {

enum class UIHorizontal { Left, Center, Right };
enum class UIVertical { Bottom, Middle, Top };

class UIText : public UIGraphic {
 public:
  // The smallest size of a text a player must read, in canvas units per em:
  // 33 px at the 2436×1125 reference (11 pt on a 3× phone); on other screens
  // it scales with the canvas as every other size does. A text that would
  // have to shrink below it wraps to another line or gets a wider box instead.
  static constexpr float kLeastReadableSize = 33.0f;

  // Room for a line of a floating text or a label, so that a pooled text given
  // new words during play does not allocate.
  UIText() { text.reserve(63); }

  // A font of content/Fonts (file name without extension); empty = the default.
  std::string font;
  FontStyle fontStyle = FontStyle::Bold;  // the shipped faces as they are
  float fontSize = 60.0f;                 // canvas units per em
  bool autoSize = false;
  float minSize = 20.0f;   // canvas units per em, the smallest autoSize shrinks to
  float maxSize = 120.0f;  // the largest it starts from
  UIHorizontal horizontal = UIHorizontal::Center;
  UIVertical vertical = UIVertical::Middle;
  bool wrap = false;  // break lines at the rectangle's width
  Color outlineColor{0.17f, 0.18f, 0.26f, 1.0f};
  float outlineWidth = 0.0f;  // em, 0..0.2

  const std::string& Text() const { return text; }
  void SetText(const std::string& value);

  // Lays the text out for a rectangle of `size` canvas units when anything it
  // depends on changed; the results below.
  void EnsureLayout(TextLayout& layout, Vec2 size) const;
  float DrawnSize() const { return drawnSize; }  // canvas units per em after autoSize
  int MissingGlyphs() const { return laidOut.missingGlyphs; }
  const LaidOutText& Laid() const { return laidOut; }
  // The laid-out block (its widest line by all its lines) in the element's
  // local canvas units, as the last layout placed it in the rectangle.
  UIRect BlockRect() const;
  // The same block in screen pixels; false while the element has not been
  // laid out or the text is empty.
  bool ScreenBlock(UIRect& out) const;

  const char* Kind() const override { return "text"; }
  void Emit(UIDrawContext& context) const override;
  int DrawLayer() const override { return 1; }

 private:
  TextStyle Style(float size, Vec2 box, float outline) const;
  std::uint64_t LayoutKey(Vec2 size) const;
  Vec2 BlockOrigin(const UIRect& r, float width) const;

  std::string text;
  std::uint64_t revision = 1;  // changes with the string
  // The last layout: what it was made for, and its glyphs (canvas units from
  // the text block's top left, y up).
  mutable std::uint64_t layoutKey = 0;
  mutable LaidOutText laidOut;
  mutable LaidOutText outlineOut;
  mutable float drawnSize = 0.0f;
};

}  // namespace quobble
