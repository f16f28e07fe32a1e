#pragma once
// What OnGui draws with: an immediate-mode recorder of rectangles and labels
// in screen pixels (origin bottom left, as pointers are). Scene::Gui clears it
// and runs every live component's OnGui before the frame is rendered; the
// renderer then draws what it holds over everything else (the Overlay pass).
// Once its lists have grown to a frame's needs, recording allocates nothing.
//
//   void OnGui(GuiContext& gui) override {
//     gui.Rect({8, 8}, {208, 40}, {0, 0, 0, 0.5f});
//     gui.Label("60 fps", {108, 24}, {20.0f});  // 20 pixels per em, centred
//   }

#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/render/DrawContext.h"

namespace quobble {

class GuiContext {
 public:
  void Clear();
  // A filled rectangle from min to max, pixels.
  void Rect(Vec2 min, Vec2 max, Color color);
  // One line of text whose capitals are centred on `position` vertically and
  // which is aligned there horizontally; style.size in pixels per em.
  void Label(std::string_view text, Vec2 position, const DrawTextStyle& style);
  bool Empty() const { return commands.empty(); }

  // Writes the recorded shapes, in recording order, into the context's current pass.
  void Emit(DrawContext& context) const;

 private:
  struct Command {
    bool label = false;    // else a rectangle
    Vec2 a, b;             // rectangle: min and max; label: position
    DrawTextStyle style;   // rectangle: style.color only
    std::size_t text = 0;  // label: index in labels
  };

  std::vector<Command> commands;
  std::vector<std::string> labels;  // kept between frames for their capacity
  std::size_t labelCount = 0;       // labels in use this frame
};

}  // namespace quobble
