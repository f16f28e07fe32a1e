#pragma once
// Turns the UI of a scene into a DrawList in screen pixels (origin bottom
// left): the world-space canvases first, then the screen-space ones by their
// sortOrder, each element after its parent and in sibling order, and the
// immediate-mode labels last. Lays the canvases out first.

#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/GlyphSource.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/UIScreen.h"

namespace quobble {

class Scene;
class Canvas;

class UIDrawBuilder {
 public:
  UIDrawBuilder(const SpriteAtlas& spriteAtlas, GlyphSource* glyphSource)
      : atlas(spriteAtlas), glyphs(glyphSource) {}

  void Build(const Scene& scene, const UIScreen& screen, DrawList& out);

 private:
  void DrawCanvas(const Canvas& canvas, DrawList& out);
  void DrawImmediate(const Scene& scene, DrawList& out);

  const SpriteAtlas& atlas;
  GlyphSource* glyphs;
  std::vector<Canvas*> canvases;          // reused every frame
  std::vector<UIRect> masks;              // reused every frame
  std::vector<GlyphQuad> immediateQuads;  // reused every frame
};

}  // namespace quobble
