#pragma once
// A renderer that builds every frame's draw list like the real one and draws
// nothing: it counts the draw calls the GL backend would make.

#include "platform/render/ArtBaker.h"
#include "platform/render/DrawList.h"
#include "platform/render/FrameBuilder.h"
#include "platform/render/Renderer.h"

namespace quobble {

class NullRenderer : public Renderer {
 public:
  explicit NullRenderer(const ArtSet& art, GlyphSource* glyphs = nullptr) : builder(art, glyphs) {}

  void Render(const Scene& scene, int width, int height) override;
  int DrawCalls() const override { return drawCalls; }
  Image ReadPixels() override { return {}; }
  const DrawList& LastFrame() const { return frame; }

 private:
  FrameBuilder builder;
  DrawList frame;
  int drawCalls = 0;
};

}  // namespace quobble
