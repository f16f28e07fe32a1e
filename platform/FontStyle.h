#pragma once
// The style a text asks of its font. The game ships bold faces only: Normal
// and Bold both draw them, and Italic and BoldAndItalic draw them upright.

namespace quobble {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

}  // namespace quobble
