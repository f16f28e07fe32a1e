#pragma once
// Immediate-mode labels for the overlay: a component's OnGui calls Label each
// frame it wants the text shown; the labels are drawn over every canvas at
// the next drawing of the UI and then forgotten. Strings keep their storage
// from frame to frame, so a steady overlay allocates nothing.

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/UIText.h"

namespace quobble {

class UIImmediate : public Component {
 public:
  struct Label {
    std::string text;
    Vec2 position;  // screen pixels, origin bottom left: the text's left baseline
    float size;     // pixels per em
    Color color;
  };

  void ShowLabel(const std::string& text, Vec2 position, float size = 24.0f,
                 Color color = {1.0f, 1.0f, 1.0f, 1.0f});
  const std::vector<Label>& Labels() const { return labels; }
  std::size_t Count() const { return count; }
  void Clear() { count = 0; }

 private:
  std::vector<Label> labels;  // the first `count` are this frame's
  std::size_t count = 0;
};

}  // namespace quobble
