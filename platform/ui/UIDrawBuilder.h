#pragma once
// Adds the UI of a scene to a frame's DrawList in screen pixels (origin bottom
// left): into the screen-space UI pass the world-space canvases first (laid
// out through the camera), then the screen-space ones by their sortOrder, each
// element after its parent and in sibling order; the immediate-mode labels
// into the overlay pass. Lays the canvases out first.

#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/UIScreen.h"

namespace quobble {

class Scene;
class Canvas;

class UIDrawBuilder {
 public:
  UIDrawBuilder(const SpriteAtlas& spriteAtlas, TextLayout* textLayout)
      : atlas(spriteAtlas), text(textLayout) {}

  void Build(const Scene& scene, const UIScreen& screen, DrawList& out);

 private:
  void DrawCanvas(const Canvas& canvas, DrawList& out);
  void DrawImmediate(const Scene& scene, DrawList& out);

  const SpriteAtlas& atlas;
  TextLayout* text;
  std::vector<Canvas*> canvases;  // reused every frame
  std::vector<UIRect> masks;      // reused every frame
  LaidOutText immediateText;      // reused every frame
};

}  // namespace quobble
