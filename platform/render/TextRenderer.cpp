/*
 * Submits one label: its text, its local transform and its style together.
 */
#include "platform/render/TextRenderer.h"

namespace quobble {

void TextRenderer::Emit(DrawContext& context) const {
  context.Text(text, context.Local(),
               {&font, fontSize, alignment, color, outlineColor, outlineWidth});
}

}  // namespace quobble
