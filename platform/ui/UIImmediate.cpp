#include "platform/ui/UIImmediate.h"

namespace quobble {

void UIImmediate::ShowLabel(const std::string& text, Vec2 position, float size, Color color) {
  if (count == labels.size()) labels.emplace_back();
  Label& l = labels[count++];
  l.text.assign(text);
  l.position = position;
  l.size = size;
  l.color = color;
}

}  // namespace quobble
