#pragma once
// OpenGL ES 3.0 backend of Renderer. Implements:
// - the frame's passes (world, world-space UI, screen-space UI, overlay): one
//   upload of the DrawList's vertices, then per pass its view and one
//   glDrawElements per batch, over the camera's background colour (cleared,
//   and flushed, before the frame is built, so that a software renderer's
//   threads fill it meanwhile); the UI passes add each vertex's additive
//   colour (rgb × a) to the picture;
// - textures: the sprite atlas (its second page once something on it is
//   drawn), the material textures (repeating), the glyph
//   picture's used top rows, one channel (refilled when it gains glyphs,
//   taller when they pass the texture's rows);
// - the full-screen pass: the world and the world-space UI drawn into an
//   offscreen colour target, then copied to the current framebuffer through
//   the shader that the
//   camera's fullScreenMaterial names (the art set's Shaders/<name>.frag).
//   Every pass shader is compiled when the renderer starts; one that does
//   not compile is named in an Error and left out. Each active uniform of
//   that shader takes the material property of the same name (float, vec4
//   from a colour, int); its sampler takes the frame. A property with no
//   uniform is named in a Warning, once per shader and material.
//   A shader marked `#pragma unchanged_at_zero` copies the picture unchanged
//   while all its float properties are 0, so the frame is then drawn straight
//   to the framebuffer instead (a software renderer spends most of a frame
//   filling pixels); so it is without a material or with an unknown shader.
//   The properties named on its `#pragma texel_offsets` line are offsets in
//   texture space: below half a pixel (of the target's longer side) they
//   count as 0, since the nearest sampling would not move the picture.
//   The target is sampled with nearest filtering (a pass reads it pixel for
//   pixel; an offset between pixels rounds to the nearest one).
//   The screen-space UI and the overlay are drawn after it, untouched by it;
// - read-back of the finished frame;
// - frame pacing: at most two frames in flight; a frame waits, before it is
//   drawn, until the GPU has finished the one before the last. A driver that
//   shows frames on a display holds the CPU back at the swap; an offscreen
//   surface does not, and Mesa's software driver then queued dozens of
//   frames' binned geometry (about a megabyte each, 55 MB over a 600-frame
//   run) while its threads filled pixels.
// Needs a current ES 3.0 context (SdlWindow makes one) for its whole life.
//
// A pass shader is a GLSL ES 3.00 fragment shader reading `in highp vec2 vUv`
// (0..1 over the picture) and one sampler2D, writing one vec4.

#include <cstdint>
#include <map>
#include <set>
#include <string>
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
  // Rows [first, first + count) of the finished frame, 0 the top, into
  // `pixels` (count × the frame's width), without a copy of the whole frame.
  void ReadRows(int first, int count, Rgba8* pixels);
  int FrameWidth() const { return frameWidth; }  // pixels of the last Render
  int FrameHeight() const { return frameHeight; }
  // The scene pass's picture, before the full-screen pass.
  Image ReadScenePixels();
  // Waits until the GPU (Mesa's threads, in software) has finished the frame.
  void Finish();
  // Uploads the next `rows` rows of the atlas's second page ahead of its
  // first use (otherwise it goes up whole when something on it is first
  // drawn, and then whatever rows are left); false once it is all up.
  bool UploadSecondPagePart(int rows);
  // Runs the full-screen pass even when it would change nothing (tests).
  bool alwaysRunPass = false;

 private:
  struct Uniform {
    int location = -1;
    unsigned type = 0;  // GL type enum
    std::string name;   // the material property it takes
  };
  struct SpriteProgram {
    unsigned program = 0;
    int view = -1, rotation = -1, uvMap = -1, coverage = -1;  // uniform locations
  };
  // What DrawBatches sets for a batch besides its texture.
  struct BatchState {
    bool blended = true;
    float rows = 1.0f;   // uv scale in v: the glyph texture's share of its picture
    float shift = 0.0f;  // uv shift in v: -1 on the atlas's second page
    bool coverage = false;
    bool set = false;  // false before the pass's first batch
  };
  struct PassShader {
    std::string file;  // as the log names it: "Shaders/<name>.frag"
    std::string source;
    std::vector<std::string> floats;  // its float uniforms, read from the source
    unsigned program = 0;             // linked when first drawn with; 0 before
    std::vector<Uniform> uniforms;
    std::set<const Material*> checked;  // materials whose properties were matched to uniforms
    bool unchangedAtZero = false;
    std::vector<std::string> texelOffsets;  // float properties that are offsets in 0..1
  };

  void WaitForFrameSlot();
  void FenceFrame();
  void ResizeTarget(int width, int height);
  void UploadGlyphs();
  // Builds the frame and uploads its geometry; false when there is nothing to draw.
  bool BuildFrame(const Scene& scene, int width, int height);
  void ClearToBackground(const Scene& scene);
  // Draws passes [first, last] of the built frame with the sprite program.
  void DrawPasses(DrawPassId first, DrawPassId last);
  void DrawBatches(const DrawPass& pass, const SpriteProgram& program);
  static SpriteProgram MakeSpriteProgram(bool additive);
  void DrawFullScreen(const PassShader& shader, const Material& material);
  void DescribePassShaders();
  static bool LinkPassShader(PassShader& shader);
  static void CheckUniforms(PassShader& shader, const Material& material);
  PassShader* FindPassShader(const Material* material);
  static bool PassChangesPicture(const PassShader& shader, const Material& material, int width,
                                 int height);
  unsigned TextureOf(TextureId id);
  Image ReadFramebuffer(unsigned fbo);
  void ReadFramebufferRows(unsigned fbo, int first, int count, Rgba8* pixels);

  const ArtSet& art;
  GlyphSource* glyphs;
  FrameBuilder builder;
  UIDrawBuilder uiBuilder;  // the canvases, into the screen-space UI and overlay passes
  DrawList frame;
  SpriteProgram worldProgram;  // the world pass: texture × vertex colour
  SpriteProgram uiProgram;     // the other passes: the same plus the vertices' additive colour
  std::map<std::string, PassShader> passShaders;  // by shader name
  PassShader copyShader;                          // the pass without a (known) material
  std::set<std::string> unknownShaders;           // named by a material, reported once
  unsigned vao = 0, vbo = 0, ibo = 0, passVao = 0;
  unsigned atlasTexture = 0, glyphTexture = 0;
  unsigned secondPageTexture = 0;          // made when something on the page is first drawn
  int secondPageRows = 0;                  // of the second page's rows, those uploaded
  std::vector<unsigned> materialTextures;  // in the builder's material order
  unsigned targetFbo = 0, targetTexture = 0;
  int targetWidth = 0, targetHeight = 0;  // created for the first full-screen pass
  int frameWidth = 0, frameHeight = 0;    // pixels of the last Render
  int glyphWidth = 0, glyphHeight = 0;    // of the glyph texture: its picture's top rows
  std::uint32_t glyphVersion = 0;
  // GLsync of each frame in flight, oldest at nextFence.
  static constexpr int kFramesInFlight = 2;
  void* frameFences[kFramesInFlight] = {};
  int nextFence = 0;
  bool glyphsUploaded = false;
  int drawCalls = 0;
};

}  // namespace quobble
