#pragma once
// The style a text asks of its font. The game ships bold faces only, so the
// glyph picture makes the other styles from them: Bold draws the face as it
// is, Normal thins its strokes, Italic thins and slants them, BoldAndItalic
// slants the face. Advances stay the face's, so a style never changes how
// wide a text lays out.

namespace quobble {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

}  // namespace quobble
