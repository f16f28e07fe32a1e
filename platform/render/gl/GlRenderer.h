#pragma once
// OpenGL ES 3.0 backend of Renderer. Implements:
// - the scene pass: the frame's DrawList drawn into an offscreen colour
//   target, one glDrawElements per batch, with the camera's background colour;
// - textures: the sprite atlas, the material textures (repeating), the glyph
//   picture (uploaded again when it grows);
// - the full-screen pass: the scene target copied to the current framebuffer
//   through the "channel_offset" shader. While all six offsets are 0 the pass
//   would copy the picture unchanged, so the scene is then drawn straight to
//   the framebuffer instead (a software renderer spends most of a frame
//   filling pixels);
// - the UI pass: every canvas, in screen pixels, over the finished scene;
// - read-back of the finished frame.
// Needs a current ES 3.0 context (SdlWindow makes one) for its whole life.

#include <cstdint>
#include <vector>

#include "platform/render/ArtBaker.h"
#include "platform/render/DrawList.h"
#include "platform/render/FrameBuilder.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIDrawBuilder.h"

namespace quobble {

class Material;

class GlRenderer : public Renderer {
 public:
  GlRenderer(const ArtSet& art, GlyphSource* glyphs);
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  void Render(const Scene& scene, int width, int height) override;
  int DrawCalls() const override { return drawCalls; }
  Image ReadPixels() override;
  // The scene pass's picture, before the full-screen pass.
  Image ReadScenePixels();
  // Waits until the GPU (Mesa's threads, in software) has finished the frame.
  void Finish();
  // Runs the full-screen pass even when it would change nothing (tests).
  bool alwaysRunPass = false;

 private:
  void ResizeTarget(int width, int height);
  void UploadGlyphs();
  void DrawScene(const Scene& scene);
  void DrawUI(const Scene& scene, int width, int height);
  // Draws a list's batches with the sprite program, whose view is already set.
  void DrawBatches(const DrawList& list);
  void DrawPass(const Material* material);
  static bool PassChangesPicture(const Material* material);
  unsigned TextureOf(TextureId id) const;
  Image ReadFramebuffer(unsigned fbo);

  const ArtSet& art;
  GlyphSource* glyphs;
  FrameBuilder builder;
  DrawList frame;
  UIDrawBuilder uiBuilder;
  DrawList uiFrame;
  unsigned spriteProgram = 0;
  unsigned passProgram = 0;
  unsigned vao = 0, vbo = 0, ibo = 0, passVao = 0;
  unsigned atlasTexture = 0, glyphTexture = 0;
  std::vector<unsigned> materialTextures;  // in the builder's material order
  unsigned targetFbo = 0, targetTexture = 0;
  int targetWidth = 0, targetHeight = 0;
  std::uint32_t glyphVersion = 0;
  bool glyphsUploaded = false;
  int drawCalls = 0;
};

}  // namespace quobble
