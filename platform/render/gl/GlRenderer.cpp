#include "platform/render/gl/GlRenderer.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/render/Material.h"

namespace quobble {
namespace {

const char* kSpriteVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec4 uView;      // xy: world to clip scale, zw: minus the view centre
uniform vec2 uRotation;  // cos and sin of minus the camera's rotation
out highp vec2 vUv;
out lowp vec4 vColor;
void main() {
  vec2 p = aPosition + uView.zw;
  p = vec2(p.x * uRotation.x - p.y * uRotation.y, p.x * uRotation.y + p.y * uRotation.x);
  gl_Position = vec4(p * uView.xy, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
})";

const char* kSpriteFragment = R"(#version 300 es
precision highp float;
in highp vec2 vUv;
in lowp vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv) * vColor; })";

// One triangle covering the screen; uv 0..1 over the visible part.
const char* kPassVertex = R"(#version 300 es
out highp vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
})";

// Each channel read at its own offset, in screen texture space (0..1).
const char* kPassFragment = R"(#version 300 es
precision highp float;
in highp vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uRed;
uniform vec2 uGreen;
uniform vec2 uBlue;
out vec4 outColor;
void main() {
  outColor = vec4(texture(uScene, vUv + uRed).r, texture(uScene, vUv + uGreen).g,
                  texture(uScene, vUv + uBlue).b, 1.0);
})";

GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Log::Error(std::string("Shader did not compile: ") + log);
  }
  return shader;
}

GLuint Link(const char* vertex, const char* fragment) {
  const GLuint program = glCreateProgram();
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) Log::Error("Shader program did not link");
  return program;
}

// Rows go up top first, so v = 0 is the picture's top (the atlas convention);
// with flip the bottom row goes first and v grows upwards (materials, whose
// uv are world coordinates with y up).
GLuint MakeTexture(const Image& image, bool repeat, bool flip) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  std::vector<Rgba8> rows = image.Pixels();
  if (flip)
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x)
        rows[std::size_t(y) * std::size_t(image.Width()) + std::size_t(x)] =
            image.At(x, image.Height() - 1 - y);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, rows.data());
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return texture;
}

}  // namespace

GlRenderer::GlRenderer(const ArtSet& artSet, GlyphSource* glyphSource)
    : art(artSet),
      glyphs(glyphSource),
      builder(artSet, glyphSource),
      uiBuilder(artSet.atlas, glyphSource) {
  spriteProgram = Link(kSpriteVertex, kSpriteFragment);
  passProgram = Link(kPassVertex, kPassFragment);
  glGenVertexArrays(1, &vao);
  glGenVertexArrays(1, &passVao);
  glGenBuffers(1, &vbo);
  glGenBuffers(1, &ibo);
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  const GLsizei stride = sizeof(DrawVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(DrawVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(DrawVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(DrawVertex, color)));
  glBindVertexArray(0);
  atlasTexture = MakeTexture(art.atlas.Picture(), false, false);
  for (const std::string& name : builder.MaterialNames())
    materialTextures.push_back(MakeTexture(art.materialTextures.at(name), true, true));
}

GlRenderer::~GlRenderer() {
  glDeleteProgram(spriteProgram);
  glDeleteProgram(passProgram);
  glDeleteVertexArrays(1, &vao);
  glDeleteVertexArrays(1, &passVao);
  glDeleteBuffers(1, &vbo);
  glDeleteBuffers(1, &ibo);
  glDeleteTextures(1, &atlasTexture);
  if (glyphTexture) glDeleteTextures(1, &glyphTexture);
  glDeleteTextures(GLsizei(materialTextures.size()), materialTextures.data());
  if (targetFbo) glDeleteFramebuffers(1, &targetFbo);
  if (targetTexture) glDeleteTextures(1, &targetTexture);
}

void GlRenderer::ResizeTarget(int width, int height) {
  if (width == targetWidth && height == targetHeight && targetFbo) return;
  if (targetFbo) glDeleteFramebuffers(1, &targetFbo);
  if (targetTexture) glDeleteTextures(1, &targetTexture);
  glGenTextures(1, &targetTexture);
  glBindTexture(GL_TEXTURE_2D, targetTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glGenFramebuffers(1, &targetFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, targetFbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, targetTexture, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Log::Error("The offscreen colour target is incomplete");
  targetWidth = width;
  targetHeight = height;
}

void GlRenderer::UploadGlyphs() {
  if (!glyphs || (glyphsUploaded && glyphs->Version() == glyphVersion)) return;
  const Image& picture = glyphs->Picture();
  if (picture.Empty()) return;
  if (glyphTexture) glDeleteTextures(1, &glyphTexture);
  glyphTexture = MakeTexture(picture, false, false);
  glyphVersion = glyphs->Version();
  glyphsUploaded = true;
}

unsigned GlRenderer::TextureOf(TextureId id) const {
  if (id == kGlyphTexture) return glyphTexture;
  if (id >= kFirstMaterial && std::size_t(id - kFirstMaterial) < materialTextures.size())
    return materialTextures[std::size_t(id - kFirstMaterial)];
  return atlasTexture;
}

void GlRenderer::DrawScene(const Scene& scene) {
  const Camera* camera = Camera::Main(scene);
  const Color bg = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
  glClearColor(bg.r, bg.g, bg.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  if (!camera) return;
  builder.Build(scene, *camera, frame);
  UploadGlyphs();  // after the layout: it may have added glyphs
  if (frame.batches.empty()) return;
  const Vec3 centre = camera->GetTransform().Position();
  glUseProgram(spriteProgram);
  glUniform4f(glGetUniformLocation(spriteProgram, "uView"), 1.0f / camera->HalfWidth(),
              1.0f / camera->orthographicSize, -centre.x, -centre.y);
  const float turn = -camera->GetTransform().Rotation() * kDegToRad;
  glUniform2f(glGetUniformLocation(spriteProgram, "uRotation"), std::cos(turn), std::sin(turn));
  glUniform1i(glGetUniformLocation(spriteProgram, "uTexture"), 0);
  DrawBatches(frame);
}

void GlRenderer::DrawBatches(const DrawList& list) {
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(DrawVertex)),
               list.vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.indices.size() * sizeof(std::uint32_t)),
               list.indices.data(), GL_STREAM_DRAW);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  for (const DrawBatch& batch : list.batches) {
    if (batch.indexCount == 0) continue;
    if (batch.blended)
      glEnable(GL_BLEND);
    else
      glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, TextureOf(batch.texture));
    glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(std::size_t(batch.firstIndex) * sizeof(std::uint32_t)));
    ++drawCalls;
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

// Screen pixels, origin bottom left, straight to the clip square.
void GlRenderer::DrawUI(const Scene& scene, int width, int height) {
  UIScreen screen = UIScreen::FromInput(scene.input);
  screen.width = width;
  screen.height = height;
  if (screen.safeArea.max.x > float(width) || screen.safeArea.max.y > float(height))
    screen.safeArea = screen.Full();
  uiBuilder.Build(scene, screen, uiFrame);
  UploadGlyphs();
  if (uiFrame.batches.empty()) return;
  glUseProgram(spriteProgram);
  glUniform4f(glGetUniformLocation(spriteProgram, "uView"), 2.0f / float(width),
              2.0f / float(height), -float(width) * 0.5f, -float(height) * 0.5f);
  glUniform2f(glGetUniformLocation(spriteProgram, "uRotation"), 1.0f, 0.0f);
  glUniform1i(glGetUniformLocation(spriteProgram, "uTexture"), 0);
  DrawBatches(uiFrame);
}

void GlRenderer::DrawPass(const Material* material) {
  glUseProgram(passProgram);
  auto offset = [&](const char* uniform, const char* x, const char* y) {
    const bool on = material && material->Shader() == "channel_offset";
    glUniform2f(glGetUniformLocation(passProgram, uniform), on ? material->GetFloat(x) : 0.0f,
                on ? material->GetFloat(y) : 0.0f);
  };
  offset("uRed", "_RedX", "_RedY");
  offset("uGreen", "_GreenX", "_GreenY");
  offset("uBlue", "_BlueX", "_BlueY");
  glUniform1i(glGetUniformLocation(passProgram, "uScene"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, targetTexture);
  glBindVertexArray(passVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  ++drawCalls;
}

bool GlRenderer::PassChangesPicture(const Material* material) {
  if (!material || material->Shader() != "channel_offset") return false;
  for (const char* name : {"_RedX", "_RedY", "_GreenX", "_GreenY", "_BlueX", "_BlueY"})
    if (material->GetFloat(name) != 0.0f) return true;
  return false;
}

void GlRenderer::Render(const Scene& scene, int width, int height) {
  drawCalls = 0;
  if (width <= 0 || height <= 0) return;
  ResizeTarget(width, height);
  const Camera* camera = Camera::Main(scene);
  const Material* pass = camera ? camera->fullScreenMaterial : nullptr;
  const bool runPass = alwaysRunPass || PassChangesPicture(pass);
  glBindFramebuffer(GL_FRAMEBUFFER, runPass ? targetFbo : 0);
  glViewport(0, 0, width, height);
  DrawScene(scene);
  if (runPass) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    DrawPass(pass);
  }
  DrawUI(scene, width, height);
}

Image GlRenderer::ReadPixels() { return ReadFramebuffer(0); }

Image GlRenderer::ReadScenePixels() { return ReadFramebuffer(targetFbo); }

Image GlRenderer::ReadFramebuffer(unsigned fbo) {
  if (targetWidth <= 0 || targetHeight <= 0) return {};
  Image bottomUp(targetWidth, targetHeight);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, targetWidth, targetHeight, GL_RGBA, GL_UNSIGNED_BYTE,
               bottomUp.Pixels().data());
  Image image(targetWidth, targetHeight);
  for (int y = 0; y < targetHeight; ++y)
    for (int x = 0; x < targetWidth; ++x) image.At(x, y) = bottomUp.At(x, targetHeight - 1 - y);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return image;
}

void GlRenderer::Finish() { glFinish(); }

}  // namespace quobble
