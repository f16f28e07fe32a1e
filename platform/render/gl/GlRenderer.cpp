#include "platform/render/gl/GlRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <sstream>
#include <string>
#include <utility>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/render/Material.h"
#include "platform/text/TextLayout.h"

namespace quobble {
namespace {

// The sprite program's sources; with `additive` the vertices also carry a
// colour added to the picture (the UI images' shine), which the world's
// drawing leaves out to spare every pixel of it one more input.
std::string SpriteVertex(bool additive) {
  return std::string(R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec4 uView;      // xy: world to clip scale, zw: minus the view centre
uniform vec2 uRotation;  // cos and sin of minus the camera's rotation
uniform vec4 uUvMap;     // uv × xy + zw: the glyph texture holds only the top rows of
                         // its picture; the atlas's second page has v from 1
out highp vec2 vUv;
out lowp vec4 vColor;
)") + (additive ? "layout(location = 3) in vec4 aAdditive;\nflat out lowp vec3 vAdditive;\n" : "") +
         R"(void main() {
  vec2 p = aPosition + uView.zw;
  p = vec2(p.x * uRotation.x - p.y * uRotation.y, p.x * uRotation.y + p.y * uRotation.x);
  gl_Position = vec4(p * uView.xy, 0.0, 1.0);
  vUv = aUv * uUvMap.xy + uUvMap.zw;
  vColor = aColor;
)" + (additive ? "  vAdditive = aAdditive.rgb * aAdditive.a;\n" : "") +
         "}";
}

std::string SpriteFragment(bool additive) {
  return std::string(R"(#version 300 es
precision mediump float;
in highp vec2 vUv;
in lowp vec4 vColor;
uniform lowp sampler2D uTexture;
uniform bool uCoverage;  // a one-channel texture: white, its red channel the coverage
out lowp vec4 outColor;
)") + (additive ? "flat in lowp vec3 vAdditive;\n" : "") +
         "void main() {\n"
         "  lowp vec4 texel = texture(uTexture, vUv);\n"
         "  if (uCoverage) texel = vec4(1.0, 1.0, 1.0, texel.r);\n" +
         (additive ? "  lowp vec4 c = texel * vColor;\n"
                     "  outColor = vec4(c.rgb + vAdditive, c.a);\n"
                   : "  outColor = texel * vColor;\n") +
         "}";
}

// One triangle covering the screen; uv 0..1 over the visible part.
const char* kPassVertex = R"(#version 300 es
out highp vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
})";

// The pass with nothing to change: the frame copied as it is.
const char* kCopyFragment = R"(#version 300 es
precision highp float;
in highp vec2 vUv;
uniform sampler2D uScene;
out vec4 outColor;
void main() { outColor = texture(uScene, vUv); })";

// `what` names the shader in the log: its file, or the built-in one it is.
GLuint Compile(GLenum kind, const char* source, const std::string& what) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Log::Error(what + " did not compile: " + log);
  }
  return shader;
}

// The linked program, or 0 (logged, naming `what`) when it does not compile or link.
GLuint Link(const char* vertex, const char* fragment, const std::string& what) {
  const GLuint program = glCreateProgram();
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, what + " (its vertex stage)");
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, what);
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok) return program;
  Log::Error(what + " did not link");
  glDeleteProgram(program);
  return 0;
}

// True when the fragment stage compiles (a fault is logged, naming `what`).
// Only the compiler runs: linking, which costs Mesa about a megabyte a
// program, waits until the shader is first drawn with.
bool FragmentCompiles(const char* fragment, const std::string& what) {
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, what);
  GLint ok = 0;
  glGetShaderiv(fs, GL_COMPILE_STATUS, &ok);
  glDeleteShader(fs);
  return ok != 0;
}

// Rows go up top first, so v = 0 is the picture's top (the atlas convention);
// with flip the bottom row goes first and v grows upwards (materials, whose
// uv are world coordinates with y up).
// Linear filtering; repeating or clamped at the edges. On the bound texture.
void SetSampling(bool repeat) {
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

GLuint MakeTexture(const Image& image, bool repeat, bool flip) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Only a flipped picture needs a copy; the atlases are uploaded as they are.
  std::vector<Rgba8> rows;
  if (flip) {
    rows.resize(image.Pixels().size());
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x)
        rows[std::size_t(y) * std::size_t(image.Width()) + std::size_t(x)] =
            image.At(x, image.Height() - 1 - y);
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, flip ? rows.data() : image.Pixels().data());
  SetSampling(repeat);
  return texture;
}

constexpr int kAtlasStripRows = 16;  // rows of the atlas uploaded at a time

// A texture of a page's size whose rows come later (UploadAtlasRows).
GLuint MakeEmptyAtlasTexture(const SpriteAtlas& atlas, int page) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas.Width(page), atlas.Height(page), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  SetSampling(false);
  return texture;
}

// Rows [first, end) of a page into its bound texture, a strip at a time;
// false (with a log line) when they cannot be read: the sprites below are
// drawn empty.
bool UploadAtlasRows(const SpriteAtlas& atlas, int page, int first, int end) {
  const int width = atlas.Width(page);
  std::vector<Rgba8> strip(std::size_t(width) * kAtlasStripRows);
  for (; first < end; first += kAtlasStripRows) {
    const int rows = std::min(kAtlasStripRows, end - first);
    if (!atlas.ReadRows(first, rows, strip.data(), page)) {
      Log::Error("The sprite atlas could not be read whole; sprites below row " +
                 std::to_string(first) + " are drawn empty");
      return false;
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    strip.data());
  }
  return true;
}

// A page of the atlas in memory goes up as it is; one whose picture is
// elsewhere (a cache file) a strip of rows at a time, so that its whole
// picture never is.
GLuint MakeAtlasTexture(const SpriteAtlas& atlas, int page) {
  if (!atlas.Picture(page).Empty() || atlas.Width(page) <= 0)
    return MakeTexture(atlas.Picture(page), false, false);
  const GLuint texture = MakeEmptyAtlasTexture(atlas, page);
  UploadAtlasRows(atlas, page, 0, atlas.Height(page));
  return texture;
}

// Rows from the top down to the last one with any coverage.
int UsedRows(const CoverageImage& picture) {
  for (int y = picture.Height() - 1; y >= 0; --y)
    for (int x = 0; x < picture.Width(); ++x)
      if (picture.At(x, y) != 0) return y + 1;
  return 1;
}

constexpr int kMinGlyphRows = 128;  // rows of the first glyph texture
#ifdef __EMSCRIPTEN__
// A browser paces the frames itself and allows no waiting on the GPU: the
// wait only looks.
constexpr GLuint64 kFrameWaitLimit = 0;
#else
constexpr GLuint64 kFrameWaitLimit = 1000000000;  // ns: a stuck GPU does not hang the game
#endif

// The names after `pragma` on its line of `source`, none without the line.
std::vector<std::string> PragmaNames(const std::string& source, const std::string& pragma) {
  std::vector<std::string> names;
  const std::size_t at = source.find(pragma);
  if (at == std::string::npos) return names;
  const std::size_t end = source.find('\n', at);
  std::istringstream line(source.substr(at + pragma.size(), end - at - pragma.size()));
  for (std::string name; line >> name;) names.push_back(name);
  return names;
}

// The names of the float uniforms `source` declares ("uniform [precision]
// float a, b;"), whether the compiler keeps them or not.
std::vector<std::string> FloatUniforms(std::string source) {
  for (char& c : source)
    if (c == ';' || c == ',') c = ' ';
  std::istringstream words(source);
  std::vector<std::string> names;
  std::string word;
  while (words >> word) {
    if (word != "uniform") continue;
    words >> word;
    if (word == "lowp" || word == "mediump" || word == "highp") words >> word;
    if (word != "float") continue;
    if (words >> word) names.push_back(word);
  }
  return names;
}

}  // namespace

GlRenderer::GlRenderer(const ArtSet& artSet, GlyphSource* glyphSource)
    : art(artSet),
      glyphs(glyphSource),
      builder(artSet, glyphSource),
      uiBuilder(artSet.atlas, dynamic_cast<TextLayout*>(glyphSource)) {
  worldProgram = MakeSpriteProgram(false);
  uiProgram = MakeSpriteProgram(true);
  DescribePassShaders();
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
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(DrawVertex, additive)));
  glBindVertexArray(0);
  atlasTexture = MakeAtlasTexture(art.atlas, 0);
  for (const std::string& name : builder.MaterialNames())
    materialTextures.push_back(MakeTexture(art.materialTextures.at(name), true, true));
}

GlRenderer::~GlRenderer() {
  for (void* fence : frameFences)
    if (fence) glDeleteSync(static_cast<GLsync>(fence));
  glDeleteProgram(worldProgram.program);
  glDeleteProgram(uiProgram.program);
  glDeleteProgram(copyShader.program);
  for (const auto& [name, shader] : passShaders) glDeleteProgram(shader.program);
  glDeleteVertexArrays(1, &vao);
  glDeleteVertexArrays(1, &passVao);
  glDeleteBuffers(1, &vbo);
  glDeleteBuffers(1, &ibo);
  glDeleteTextures(1, &atlasTexture);
  if (secondPageTexture) glDeleteTextures(1, &secondPageTexture);
  if (glyphTexture) glDeleteTextures(1, &glyphTexture);
  glDeleteTextures(GLsizei(materialTextures.size()), materialTextures.data());
  if (targetFbo) glDeleteFramebuffers(1, &targetFbo);
  if (targetTexture) glDeleteTextures(1, &targetTexture);
}

// Waits for the oldest frame still in flight, so that at most kFramesInFlight
// are queued.
void GlRenderer::WaitForFrameSlot() {
  void*& oldest = frameFences[nextFence];
  if (!oldest) return;
  glClientWaitSync(static_cast<GLsync>(oldest), GL_SYNC_FLUSH_COMMANDS_BIT, kFrameWaitLimit);
  glDeleteSync(static_cast<GLsync>(oldest));
  oldest = nullptr;
}

void GlRenderer::FenceFrame() {
  void*& slot = frameFences[nextFence];
  if (slot) glDeleteSync(static_cast<GLsync>(slot));
  slot = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  nextFence = (nextFence + 1) % kFramesInFlight;
  glFlush();  // the GPU starts on the frame while the CPU goes on to the next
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
  // Sampled pixel for pixel: a software renderer reads one texel where linear
  // filtering reads four, and a pass reading at the pixels' centres sees no
  // difference.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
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
  const CoverageImage& picture = glyphs->Picture();
  if (picture.Empty()) return;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The picture fills from the top and is mostly empty: the texture holds its
  // rows down to the last glyph (a power of two of them), refilled in place
  // while they fit and made taller when they do not.
  const int rows = UsedRows(picture);
  if (glyphTexture && glyphWidth == picture.Width() && rows <= glyphHeight) {
    glBindTexture(GL_TEXTURE_2D, glyphTexture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.Width(), rows, GL_RED, GL_UNSIGNED_BYTE,
                    picture.Pixels().data());
  } else {
    if (glyphTexture) glDeleteTextures(1, &glyphTexture);
    int height = kMinGlyphRows;
    while (height < rows) height *= 2;
    height = std::min(height, picture.Height());
    glGenTextures(1, &glyphTexture);
    glBindTexture(GL_TEXTURE_2D, glyphTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, picture.Width(), height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 picture.Pixels().data());
    SetSampling(false);
    glyphWidth = picture.Width();
    glyphHeight = height;
  }
  glyphVersion = glyphs->Version();
  glyphsUploaded = true;
}

bool GlRenderer::UploadSecondPagePart(int rows) {
  const int height = art.atlas.Height(1);
  if (secondPageRows >= height || art.atlas.Width(1) <= 0) return false;
  if (!secondPageTexture) secondPageTexture = MakeEmptyAtlasTexture(art.atlas, 1);
  glBindTexture(GL_TEXTURE_2D, secondPageTexture);
  const int end = std::min(height, secondPageRows + std::max(rows, 1));
  secondPageRows = UploadAtlasRows(art.atlas, 1, secondPageRows, end) ? end : height;
  return secondPageRows < height;
}

// The atlas's second page becomes a texture when something on it is first
// drawn (the rest of it, when it was going up in parts).
unsigned GlRenderer::TextureOf(TextureId id) {
  if (id == kGlyphTexture) return glyphTexture;
  if (id == kSecondAtlasPage) {
    if (!secondPageTexture) {
      secondPageTexture = MakeAtlasTexture(art.atlas, 1);
      secondPageRows = art.atlas.Height(1);
    }
    UploadSecondPagePart(art.atlas.Height(1));
    return secondPageTexture;
  }
  if (id >= kFirstMaterial && std::size_t(id - kFirstMaterial) < materialTextures.size())
    return materialTextures[std::size_t(id - kFirstMaterial)];
  return atlasTexture;
}

void GlRenderer::ClearToBackground(const Scene& scene) {
  const Camera* camera = Camera::Main(scene);
  const Color bg = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
  glClearColor(bg.r, bg.g, bg.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

bool GlRenderer::BuildFrame(const Scene& scene, int width, int height) {
  const Camera* camera = Camera::Main(scene);
  if (!camera) return false;
  builder.Build(scene, *camera, frame);
  UIScreen screen = UIScreen::From(scene.screen);
  screen.width = width;
  screen.height = height;
  if (screen.safeArea.max.x > float(width) || screen.safeArea.max.y > float(height))
    screen.safeArea = screen.Full();
  uiBuilder.Build(scene, screen, frame);
  frame.SplitAtlasPages();
  WaitForFrameSlot();  // the frame's geometry was built meanwhile
  UploadGlyphs();      // after the layout: it may have added glyphs
  if (frame.BatchCount() == 0) return false;
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(frame.vertices.size() * sizeof(DrawVertex)),
               frame.vertices.data(), GL_STREAM_DRAW);
  glBindVertexArray(vao);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(frame.indices.size() * sizeof(std::uint32_t)),
               frame.indices.data(), GL_STREAM_DRAW);
  glBindVertexArray(0);
  return true;
}

GlRenderer::SpriteProgram GlRenderer::MakeSpriteProgram(bool additive) {
  SpriteProgram p;
  p.program = Link(SpriteVertex(additive).c_str(), SpriteFragment(additive).c_str(),
                   additive ? "The built-in UI sprite shader" : "The built-in sprite shader");
  p.view = glGetUniformLocation(p.program, "uView");
  p.rotation = glGetUniformLocation(p.program, "uRotation");
  p.uvMap = glGetUniformLocation(p.program, "uUvMap");
  p.coverage = glGetUniformLocation(p.program, "uCoverage");
  glUseProgram(p.program);
  glUniform1i(glGetUniformLocation(p.program, "uTexture"), 0);
  glUseProgram(0);
  return p;
}

void GlRenderer::DrawPasses(DrawPassId first, DrawPassId last) {
  glBindVertexArray(vao);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  const SpriteProgram* current = nullptr;
  for (std::size_t i = std::size_t(first); i <= std::size_t(last); ++i) {
    const DrawPass& pass = frame.passes[i];
    if (pass.batches.empty()) continue;
    const SpriteProgram& program = DrawPassId(i) == DrawPassId::World ? worldProgram : uiProgram;
    if (current != &program) glUseProgram(program.program);
    current = &program;
    DrawBatches(pass, program);
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

void GlRenderer::DrawBatches(const DrawPass& pass, const SpriteProgram& program) {
  const DrawView& view = pass.view;
  glUniform4f(program.view, 1.0f / view.halfExtent.x, 1.0f / view.halfExtent.y, -view.centre.x,
              -view.centre.y);
  const float turn = -view.rotation * kDegToRad;
  glUniform2f(program.rotation, std::cos(turn), std::sin(turn));
  // Only what changes from one batch to the next is set: each change costs
  // the driver a new state for the draws after it.
  BatchState last;
  for (const DrawBatch& batch : pass.batches) {
    if (batch.indexCount == 0) continue;
    const bool glyph = batch.texture == kGlyphTexture && glyphHeight > 0 && glyphs;
    const BatchState next{
        batch.blended, glyph ? float(glyphs->UvRows()) / float(glyphHeight) : 1.0f,
        batch.texture == kSecondAtlasPage ? -1.0f : 0.0f, batch.texture == kGlyphTexture};
    if (!last.set || next.blended != last.blended) {
      if (next.blended)
        glEnable(GL_BLEND);
      else
        glDisable(GL_BLEND);
    }
    glBindTexture(GL_TEXTURE_2D, TextureOf(batch.texture));
    if (!last.set || next.rows != last.rows || next.shift != last.shift)
      glUniform4f(program.uvMap, 1.0f, next.rows, 0.0f, next.shift);
    if (!last.set || next.coverage != last.coverage)
      glUniform1i(program.coverage, next.coverage ? 1 : 0);
    last = next;
    last.set = true;
    glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(std::size_t(batch.firstIndex) * sizeof(std::uint32_t)));
    ++drawCalls;
  }
}

// Every active uniform of the shader takes the material property of its name;
// samplers take texture unit 0, the frame.
void GlRenderer::DrawFullScreen(const PassShader& shader, const Material& material) {
  glUseProgram(shader.program);
  for (const Uniform& u : shader.uniforms) {
    if (u.type == GL_FLOAT) {
      glUniform1f(u.location, material.GetFloat(u.name));
    } else if (u.type == GL_FLOAT_VEC4) {
      const Color c = material.GetColor(u.name);
      glUniform4f(u.location, c.r, c.g, c.b, c.a);
    } else if (u.type == GL_INT || u.type == GL_SAMPLER_2D) {
      glUniform1i(u.location, u.type == GL_INT ? material.GetInt(u.name) : 0);
    }
  }
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, targetTexture);
  glBindVertexArray(passVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  ++drawCalls;
}

// Every pass shader, described and compiled at start-up, so that one that
// does not compile is named at once rather than at the first smash. One
// that fails is left out: a material naming it gets the picture unchanged.
// Each is linked when it is first drawn with (see LinkPassShader).
void GlRenderer::DescribePassShaders() {
  auto describe = [](const std::string& fragment, std::string file) {
    PassShader shader;
    shader.file = std::move(file);
    shader.source = fragment;
    shader.unchangedAtZero = fragment.find("#pragma unchanged_at_zero") != std::string::npos;
    shader.texelOffsets = PragmaNames(fragment, "#pragma texel_offsets");
    shader.floats = FloatUniforms(fragment);
    return shader;
  };
  copyShader = describe(kCopyFragment, "The built-in copy pass shader");
  for (const auto& [name, source] : art.shaders) {
    PassShader shader = describe(source, "Shaders/" + name + ".frag");
    if (FragmentCompiles(shader.source.c_str(), shader.file)) passShaders[name] = std::move(shader);
  }
}

// Links a pass shader the first time it is drawn with and finds its
// uniforms; false (logged once, naming its file) when it does not link.
bool GlRenderer::LinkPassShader(PassShader& shader) {
  if (shader.program) return true;
  shader.program = Link(kPassVertex, shader.source.c_str(), shader.file);
  if (!shader.program) return false;
  GLint count = 0;
  glGetProgramiv(shader.program, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char name[128] = {};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(shader.program, GLuint(i), sizeof name, nullptr, &size, &type, name);
    shader.uniforms.push_back({glGetUniformLocation(shader.program, name), type, name});
  }
  return true;
}

// Each property of a material is named by an active uniform of its shader;
// checked once for each material the shader meets.
void GlRenderer::CheckUniforms(PassShader& shader, const Material& material) {
  if (!shader.checked.insert(&material).second) return;
  for (const std::string& name : material.PropertyNames()) {
    const bool found = std::any_of(shader.uniforms.begin(), shader.uniforms.end(),
                                   [&name](const Uniform& u) { return u.name == name; });
    if (!found)
      Log::Warning(shader.file + " has no uniform " + name +
                   " (or does not use it): the material's property changes nothing");
  }
}

GlRenderer::PassShader* GlRenderer::FindPassShader(const Material* material) {
  if (!material) return nullptr;
  const auto it = passShaders.find(material->Shader());
  if (it != passShaders.end()) return &it->second;
  if (unknownShaders.insert(material->Shader()).second)
    Log::Warning("No full-screen shader named " + material->Shader() +
                 "; the picture goes to the screen unchanged");
  return nullptr;
}

// A texel offset moves nothing while it stays within half a pixel of the
// target's longer side: the target is sampled nearest.
bool GlRenderer::PassChangesPicture(const PassShader& shader, const Material& material, int width,
                                    int height) {
  if (!shader.unchangedAtZero) return true;
  const float pixels = float(std::max(width, height));
  for (const std::string& name : shader.floats) {
    const float v = material.GetFloat(name);
    const bool offset = std::find(shader.texelOffsets.begin(), shader.texelOffsets.end(), name) !=
                        shader.texelOffsets.end();
    if (offset ? std::fabs(v) * pixels >= 0.5f : v != 0.0f) return true;
  }
  return false;
}

void GlRenderer::Render(const Scene& scene, int width, int height) {
  drawCalls = 0;
  if (width <= 0 || height <= 0) return;
  frameWidth = width;
  frameHeight = height;
  const Camera* camera = Camera::Main(scene);
  const Material* material = camera ? camera->fullScreenMaterial : nullptr;
  PassShader* shader = FindPassShader(material);
  const bool changes = shader && PassChangesPicture(*shader, *material, width, height);
  const bool runPass = alwaysRunPass || changes;
  // A shader is linked when its pass first runs; one that does not link is
  // left out from then on and the picture goes through unchanged.
  if (runPass && shader && !LinkPassShader(*shader)) {
    passShaders.erase(material->Shader());
    shader = nullptr;
  }
  if (runPass && shader) CheckUniforms(*shader, *material);
  // The offscreen target exists only once a pass has needed it.
  if (runPass) ResizeTarget(width, height);
  // The clear goes to the GPU before the frame is built: a software renderer's
  // threads fill the background while this thread gathers the geometry.
  glBindFramebuffer(GL_FRAMEBUFFER, runPass ? targetFbo : 0);
  glViewport(0, 0, width, height);
  ClearToBackground(scene);
  glFlush();
  const bool any = BuildFrame(scene, width, height);
  if (any) DrawPasses(DrawPassId::World, DrawPassId::WorldUi);
  if (runPass) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    const Material none;
    if (!shader) LinkPassShader(copyShader);
    DrawFullScreen(shader ? *shader : copyShader, shader ? *material : none);
  }
  if (any) DrawPasses(DrawPassId::ScreenUi, DrawPassId::Overlay);
  FenceFrame();
}

Image GlRenderer::ReadPixels() { return ReadFramebuffer(0); }

Image GlRenderer::ReadScenePixels() { return targetFbo ? ReadFramebuffer(targetFbo) : Image(); }

void GlRenderer::ReadRows(int first, int count, Rgba8* pixels) {
  ReadFramebufferRows(0, first, count, pixels);
}

Image GlRenderer::ReadFramebuffer(unsigned fbo) {
  if (frameWidth <= 0 || frameHeight <= 0) return {};
  Image image(frameWidth, frameHeight);
  ReadFramebufferRows(fbo, 0, frameHeight, image.Pixels().data());
  return image;
}

// GL reads the bottom row first: the strip is turned upside down in place.
void GlRenderer::ReadFramebufferRows(unsigned fbo, int first, int count, Rgba8* pixels) {
  if (frameWidth <= 0 || count <= 0 || first < 0 || first + count > frameHeight) return;
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, frameHeight - first - count, frameWidth, count, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels);
  const std::size_t width = std::size_t(frameWidth);
  for (int y = 0; y < count / 2; ++y)
    std::swap_ranges(pixels + std::size_t(y) * width, pixels + std::size_t(y + 1) * width,
                     pixels + std::size_t(count - 1 - y) * width);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::Finish() { glFinish(); }

}  // namespace quobble
