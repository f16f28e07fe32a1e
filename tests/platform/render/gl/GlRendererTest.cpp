// Draws small scenes offscreen with Mesa's software GL and checks the picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/render/ArtBaker.h"
#include "platform/render/Material.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/png/PngFile.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "tests/TestFolder.h"
#include "tests/scenarios/RenderScenes.h"

namespace quobble {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;

// Alpha is left out, so the result runs from 0 to 765. The channels widen to int before the
// subtraction, so a darker first colour can't wrap: (51, 102, 153) against (153, 153, 153) gives
// 102 + 51 + 0 = 153.
int Difference(Rgba8 a, Rgba8 b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class GlRendererTest : public ::testing::Test {
 protected:
  // The order matters: the GL renderer needs the window's context, the layout refers to the font
  // library, and the renderer is handed the layout's address. A failed window assertion ends SetUp
  // early and the test body is not run.
  void SetUp() override {
    window = SdlWindow::Open({"render test", kWidth, kHeight, true, false});
    ASSERT_NE(window, nullptr) << "no offscreen ES 3.0 context";
    art = ArtBaker::Bake(scene.resources);
    fonts = std::make_unique<FontLibrary>(scene.resources);
    text = std::make_unique<TextLayout>(*fonts);
    renderer = std::make_unique<GlRenderer>(art, text.get());
  }
  // GL objects can only be deleted while their context exists, so the renderer goes before the
  // window. Both resets are harmless on null, which is what they find when SetUp stopped early.
  void TearDown() override {
    renderer.reset();
    window.reset();
  }

  // Renders the fixture's scene afresh each time, so a test changes a component or material, calls
  // this again and compares the two images.
  Image Draw() {
    renderer->Render(scene, kWidth, kHeight);
    return renderer->ReadPixels();
  }
  // Pixel row (from the top) of a world height, as the camera maps it.
  static int RowOf(const Camera& camera, float worldY) {
    // Viewport y runs from 0 at the bottom to 1 at the top while image rows count downwards, hence
    // the flip: a viewport y of 0.75 is row 0.25 * 180 = 45. The x is fixed at 0, so the row holds
    // for a whole level line only while the camera is not rotated.
    const float v = camera.WorldToViewportPoint({0.0f, worldY, 0.0f}).y;
    return int(std::lround((1.0f - v) * float(kHeight)));
  }

  // Members are destroyed in reverse order, so the renderer goes before the layout it points to,
  // the layout before its fonts, and the scene last.
  Scene scene;
  std::unique_ptr<SdlWindow> window;
  ArtSet art;
  std::unique_ptr<FontLibrary> fonts;
  std::unique_ptr<TextLayout> text;
  std::unique_ptr<GlRenderer> renderer;
};

TEST_F(GlRendererTest, MenuFrameIsNotBlank) {
  const Camera& camera = RenderScenes::Menu(scene, kWidth, kHeight);
  const Image picture = Draw();
  ASSERT_EQ(picture.Width(), kWidth);
  const Rgba8 sky = Image::ToRgba8(camera.backgroundColor);
  int away = 0;
  // A summed difference of up to 30 still counts as sky. The bounds below ask for more than 19200
  // of the 57600 pixels to differ, but not all of them.
  for (const Rgba8& p : picture.Pixels()) away += Difference(p, sky) > 30 ? 1 : 0;
  EXPECT_GT(away, kWidth * kHeight / 3) << "floor and ceiling rows should fill much of the view";
  EXPECT_LT(away, kWidth * kHeight) << "the sky should show between the rows";
}

// A screenshot goes from the framebuffer to the file in strips of rows; the
// strips, the last one short (180 rows), make the same picture as one read.
TEST_F(GlRendererTest, AFrameReadInStripsIsTheWholeFrame) {
  RenderScenes::Menu(scene, kWidth, kHeight);
  const Image whole = Draw();
  const std::filesystem::path folder = FreshTestFolder("strips");
  std::filesystem::create_directories(folder);
  const std::filesystem::path png = folder / "frame.png";
  // The rows come from the renderer's current frame at the moment the writer asks for them, so
  // nothing may be rendered between Draw and the end of Write.
  const PngFile::RowReader rows = [this](int first, int count, Rgba8* pixels) {
    renderer->ReadRows(first, count, pixels);
  };
  ASSERT_TRUE(PngFile::Write(renderer->FrameWidth(), renderer->FrameHeight(), rows, png));
  const std::optional<Image> written = PngFile::Read(png);
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(written->Width(), kWidth);
  EXPECT_EQ(written->Height(), kHeight);
  // PNG is lossless, so the comparison is exact, with no tolerance.
  EXPECT_TRUE(written->Pixels() == whole.Pixels());
}

// The countdown label: white glyphs, with an ink outline when it has one,
// where the camera puts it.
TEST_F(GlRendererTest, LabelsShowTheirGlyphsAndOutlines) {
  const Camera& camera = RenderScenes::Menu(scene, kWidth, kHeight);
  TextRenderer* label = nullptr;
  // If the scene holds several labels, the last one found is the one tested.
  for (const auto& object : scene.Objects())
    if (TextRenderer* t = object->GetComponent<TextRenderer>()) label = t;
  ASSERT_NE(label, nullptr);
  const Vec3 at = camera.WorldToViewportPoint(label->GetTransform().Position());
  const int cx = int(at.x * kWidth);
  const int cy = int((1.0f - at.y) * kHeight);
  // The orthographic size is half the view's height in world units, so this is half the font size
  // in pixels: a font size of 1 at an orthographic size of 5 gives 1 / 20 * 180 = 9. The square
  // searched below is thus about one font size wide and high, centred on the label.
  const int half = int(label->fontSize / (4.0f * camera.orthographicSize) * kHeight);
  for (const float outline : {0.08f, 0.0f}) {
    SCOPED_TRACE(outline);
    // The same label is drawn with the outline first and without it second, so the second round
    // also shows that the outline goes away again.
    label->outlineWidth = outline;
    const Image picture = Draw();
    int white = 0, ink = 0;
    for (int y = cy - half; y <= cy + half; ++y)
      for (int x = cx - half; x <= cx + half; ++x) {
        const Rgba8 p = picture.At(x, y);
        white += p.r > 240 && p.g > 240 && p.b > 240 ? 1 : 0;
        ink += p.r < 70 && p.g < 70 && p.b < 90 ? 1 : 0;
      }
    EXPECT_GT(white, 20);
    // Compares two truths: with an outline more than 20 dark pixels must appear, and without one
    // at most 20, which leaves room for a few stray dark pixels of the background.
    EXPECT_EQ(ink > 20, outline > 0.0f);
  }
}

TEST_F(GlRendererTest, FloorAndCeilingRowsAreWhereTheCameraSays) {
  const Camera& camera = RenderScenes::Corridor(scene, 40, kWidth, kHeight);
  const Image picture = Draw();
  const Rgba8 sky = Image::ToRgba8(camera.backgroundColor);
  const int floorRow = RowOf(camera, RenderSceneLayout::kFloorY);
  const int ceilingRow = RowOf(camera, RenderSceneLayout::kCeilingY);
  const int blockBottom =
      RowOf(camera, RenderSceneLayout::kFloorY - RenderSceneLayout::kBlockDepth);
  // Rows count downwards, so the higher ceiling has the smaller row number.
  ASSERT_LT(ceilingRow, floorRow);
  // One column near each edge and one in the middle show that the blocks span the view. The probes
  // stay three rows off each computed edge, so rounding in RowOf or a blended edge row can't
  // decide the result.
  for (const int x : {10, kWidth / 2, kWidth - 10}) {
    SCOPED_TRACE(x);
    EXPECT_LT(Difference(picture.At(x, floorRow - 3), sky), 6) << "sky just above the floor";
    EXPECT_GT(Difference(picture.At(x, floorRow + 3), sky), 100) << "floor just below its surface";
    EXPECT_GT(Difference(picture.At(x, ceilingRow - 3), sky), 100)
        << "ceiling just above its underside";
    EXPECT_LT(Difference(picture.At(x, ceilingRow + 3), sky), 6) << "sky just below the ceiling";
    EXPECT_LT(Difference(picture.At(x, blockBottom + 3), sky), 6) << "sky below the floor blocks";
  }
}

TEST_F(GlRendererTest, ATurnedCameraTurnsThePicture) {
  Camera& camera = RenderScenes::Corridor(scene, 40, kWidth, kHeight);
  camera.GetTransform().SetPosition({0.0f, 1.0f, -10.0f});  // off the corridor's centre line
  const Image upright = Draw();
  camera.GetTransform().SetRotation(180.0f);
  const Image turned = Draw();
  const Rgba8 sky = Image::ToRgba8(camera.backgroundColor);
  int mirrored = 0, unmoved = 0, samples = 0;
  // Strides of 7 and 11 give 26 rows of 29 columns, 754 samples. At least 738 of them must match
  // after the turn, which leaves a few for pixels on an edge.
  for (int y = 2; y < kHeight - 2; y += 7)
    for (int x = 2; x < kWidth - 2; x += 11, ++samples) {
      const bool skyUpright = Difference(upright.At(x, y), sky) < 6;
      // A half turn takes pixel (x, y) to (319 - x, 179 - y), so (2, 2) lands on (317, 177). Only
      // sky or not sky is compared, so a change of shade within a block doesn't count.
      mirrored += skyUpright == (Difference(turned.At(kWidth - 1 - x, kHeight - 1 - y), sky) < 6);
      unmoved += skyUpright == (Difference(turned.At(x, y), sky) < 6);
    }
  EXPECT_GE(mirrored, samples * 98 / 100) << "the picture turned about the view's centre";
  // The counter-check: a renderer that ignored the rotation would match at every unmoved sample,
  // so fewer than 678 may match.
  EXPECT_LT(unmoved, samples * 9 / 10);
}

TEST_F(GlRendererTest, ZeroChannelOffsetsLeaveThePictureUnchanged) {
  Camera& camera = RenderScenes::Menu(scene, kWidth, kHeight);
  Material pass("channel_offset");
  for (const char* name : {"_RedX", "_RedY", "_GreenX", "_GreenY", "_BlueX", "_BlueY"})
    pass.SetFloat(name, 0.0f);
  // The camera holds only the address, so the material has to outlive every Draw below. Changes
  // made to it later take effect at the next Draw without setting it again.
  camera.fullScreenMaterial = &pass;
  renderer->alwaysRunPass = true;  // the shader itself, at rest
  const Image shown = Draw();
  // This is the picture before the full-screen pass, taken from the same frame as the one shown.
  // It also serves as the unshifted, unflashed reference for the rest of the test, since the scene
  // itself doesn't change.
  const Image drawn = renderer->ReadScenePixels();
  ASSERT_EQ(shown.Pixels().size(), drawn.Pixels().size());
  int changed = 0;
  for (std::size_t i = 0; i < shown.Pixels().size(); ++i) {
    const Rgba8 a = shown.Pixels()[i];
    const Rgba8 b = drawn.Pixels()[i];
    changed += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
  }
  EXPECT_EQ(changed, 0);
  renderer->alwaysRunPass = false;
  const Image direct = Draw();  // at rest the pass is left out: the same picture
  // The window's framebuffer and the offscreen target may round a blend
  // differently by one level; nothing more may differ.
  int most = 0;
  for (std::size_t i = 0; i < shown.Pixels().size(); ++i)
    most = std::max(most, Difference(direct.Pixels()[i], shown.Pixels()[i]));
  // One level on each of the three channels adds up to 3.
  EXPECT_LE(most, 3);

  pass.SetFloat("_RedX", 0.02f);  // six pixels at this width
  const Image shifted = Draw();
  int redMoved = 0;
  for (std::size_t i = 0; i < shifted.Pixels().size(); ++i)
    redMoved += shifted.Pixels()[i].r != drawn.Pixels()[i].r ? 1 : 0;
  EXPECT_GT(redMoved, 100) << "a red offset moves the red channel";
  // The red offset is still set here, so this count includes the pass and is the baseline for the
  // offsets below.
  const int withPass = renderer->DrawCalls();

  // The picture is sampled pixel for pixel: below half a pixel an offset
  // moves nothing, and the pass is left out.
  const struct {
    float pixels;
    bool runs;
  } offsets[] = {{0.4f, false}, {-0.4f, false}, {0.6f, true}, {-0.6f, true}};
  for (const auto& o : offsets) {
    // Offsets are fractions of the view's width, so 0.6 pixels is 0.6 / 320. The pass costs
    // exactly one draw call, which makes the count tell whether it ran.
    pass.SetFloat("_RedX", o.pixels / float(kWidth));
    Draw();
    EXPECT_EQ(renderer->DrawCalls(), o.runs ? withPass : withPass - 1) << o.pixels;
  }

  // The flash alone is reason to run the pass: it mixes its colour over the
  // picture at its strength.
  pass.SetFloat("_RedX", 0.0f);
  const float flash[] = {1.0f, 0.5f, 0.0f, 0.25f};  // r, g, b, strength
  // Indexing the literal picks one letter a turn, which sets _FlashR, _FlashG, _FlashB and
  // _FlashA.
  for (int i = 0; i < 4; ++i) pass.SetFloat(std::string("_Flash") + "RGBA"[i], flash[i]);
  const Image flashed = Draw();
  const Rgba8 under = drawn.At(2, 2);
  // At strength 0.25 a channel keeps three quarters of its value and gains a quarter of the
  // flash's: 100 under full red becomes 75 + 63.75, rounded to 139, and under the half green 75 +
  // 31.875, rounded to 107.
  const auto mix = [&](std::uint8_t c, float to) {
    return std::uint8_t(std::lround(float(c) * (1.0f - flash[3]) + 255.0f * to * flash[3]));
  };
  EXPECT_LE(Difference(flashed.At(2, 2), {mix(under.r, flash[0]), mix(under.g, flash[1]),
                                          mix(under.b, flash[2]), 255}),
            3);
}

// Shaders the renderer knows nothing of take each material property through
// the uniform of the same name: floats and colours scale the picture's channels.
TEST_F(GlRendererTest, MaterialPropertiesReachTheUniformsOfTheirNames) {
  // The two shaders go into a copy, so the fixture's own art stays as baked. The keys must equal
  // the names given to the materials below, as that is how a material finds its shader.
  ArtSet custom = art;
  const std::string head =
      "#version 300 es\nprecision highp float;\nin highp vec2 vUv;\n"
      "uniform sampler2D uScene;\nout vec4 outColor;\n";
  custom.shaders["levels"] = head +
                             "uniform float _Red;\nuniform float _Blue;\nvoid main() {\n"
                             "  outColor = texture(uScene, vUv) * vec4(_Red, 1.0, _Blue, 1.0);\n}";
  custom.shaders["tint"] =
      head + "uniform vec4 _Tint;\nvoid main() { outColor = texture(uScene, vUv) * _Tint; }";
  // A second renderer on the same context, without a text layout. It is local, so it is destroyed
  // before TearDown closes the window.
  GlRenderer shading(custom, nullptr);
  Camera& camera = RenderScenes::Menu(scene, kWidth, kHeight);
  Material levels("levels");
  levels.SetFloat("_Red", 0.5f);
  levels.SetFloat("_Blue", 0.25f);
  Material tint("tint");
  tint.SetColor("_Tint", {0.0f, 1.0f, 0.5f, 1.0f});
  // Each material is paired with the factors its shader should apply to red, green and blue.
  const std::pair<Material*, Color> cases[] = {{&levels, {0.5f, 1.0f, 0.25f, 1.0f}},
                                               {&tint, {0.0f, 1.0f, 0.5f, 1.0f}}};
  for (const auto& [material, scale] : cases) {
    SCOPED_TRACE(material->Shader());
    camera.fullScreenMaterial = material;
    shading.Render(scene, kWidth, kHeight);
    const Rgba8 shown = shading.ReadPixels().At(2, 2);
    // Read from the same frame as the shown pixel, so the expected colour follows from whatever
    // the scene has there: a drawn red of 200 at scale 0.5 should show as 100.
    const Rgba8 drawn = shading.ReadScenePixels().At(2, 2);
    const Rgba8 expected{std::uint8_t(std::lround(drawn.r * scale.r)),
                         std::uint8_t(std::lround(drawn.g * scale.g)),
                         std::uint8_t(std::lround(drawn.b * scale.b)), 255};
    EXPECT_LE(Difference(shown, expected), 3);
  }
}

// Every pass shader is compiled when the renderer starts: one that does not
// compile is named by its file before any frame, and its material then gets
// the picture unchanged. One that compiles but does not link is named when
// its pass first runs and left out from then on. A material property the
// shader has no uniform for is named with the shader, once.
TEST_F(GlRendererTest, ShaderFaultsAreNamedAtStartWithTheirFiles) {
  ArtSet custom = art;
  const std::string head =
      "#version 300 es\nprecision highp float;\nin highp vec2 vUv;\n"
      "uniform sampler2D uScene;\nout vec4 outColor;\n";
  custom.shaders["broken"] = head + "void main() { outColor = texture(uScene, vUv) * _Gone; }";
  custom.shaders["dim"] =
      head + "uniform float _Dim;\nvoid main() { outColor = texture(uScene, vUv) * _Dim; }";
  // The vertex stage writes no vMissing: the stages do not link.
  custom.shaders["unlinked"] =
      "#version 300 es\nprecision highp float;\nin highp vec2 vMissing;\n"
      "uniform sampler2D uScene;\nout vec4 outColor;\n"
      "void main() { outColor = texture(uScene, vMissing); }";
  LogCapture log;
  GlRenderer shading(custom, nullptr);
  EXPECT_TRUE(log.Contains("Shaders/broken.frag did not compile: ")) << "before any frame";
  EXPECT_FALSE(log.Contains("unlinked.frag")) << "it compiles";
  Camera& camera = RenderScenes::Menu(scene, kWidth, kHeight);
  Material broken("broken");
  camera.fullScreenMaterial = &broken;
  shading.Render(scene, kWidth, kHeight);
  EXPECT_TRUE(log.Contains("No full-screen shader named broken"));
  Material unlinked("unlinked");
  camera.fullScreenMaterial = &unlinked;
  shading.Render(scene, kWidth, kHeight);
  shading.Render(scene, kWidth, kHeight);
  EXPECT_TRUE(log.Contains("Shaders/unlinked.frag did not link"));
  EXPECT_TRUE(log.Contains("No full-screen shader named unlinked"));
  Material dim("dim");
  dim.SetFloat("_Dim", 0.5f);
  dim.SetFloat("_Bright", 2.0f);
  camera.fullScreenMaterial = &dim;
  shading.Render(scene, kWidth, kHeight);
  shading.Render(scene, kWidth, kHeight);
  EXPECT_TRUE(log.Contains("Shaders/dim.frag has no uniform _Bright"));
  EXPECT_FALSE(log.Contains("no uniform _Dim"));
  EXPECT_EQ(log.CountOf(LogType::Warning), 3u) << "each fault once";
  EXPECT_EQ(log.CountOf(LogType::Error), 2u) << "one compile, one link";
}

// A UI image's material may add a colour to it ("_AdditiveColor", rgb scaled
// by a): the shine of a button. Without one the image draws as it is.
TEST_F(GlRendererTest, AUiImageAddsItsMaterialsAdditiveColour) {
  RenderScenes::Menu(scene, kWidth, kHeight);
  SceneObject& canvasObject = scene.CreateObject("canvas");
  canvasObject.AddComponent<Canvas>();
  SceneObject& object = scene.CreateObject("image", &canvasObject.transform);
  // Stretched from corner to corner of its parent, the image covers the centre pixel that is read
  // below.
  object.AddComponent<RectTransform>()->Stretch({0.0f, 0.0f}, {1.0f, 1.0f});
  UIImage* image = object.AddComponent<UIImage>();
  image->sprite = "white";
  image->color = {0.2f, 0.4f, 0.6f, 1.0f};
  const Rgba8 plain = Draw().At(kWidth / 2, kHeight / 2);
  // The image's colour times 255, with no trace of the world behind it because its alpha is 1.
  EXPECT_LE(Difference(plain, {51, 102, 153, 255}), 3);
  Material shine;
  shine.SetColor("_AdditiveColor", {1.0f, 0.5f, 0.0f, 0.4f});
  image->material = &shine;
  const Rgba8 lit = Draw().At(kWidth / 2, kHeight / 2);
  EXPECT_LE(Difference(lit, {153, 153, 153, 255}), 3);  // + (0.4, 0.2, 0) of 255
}

// The atlas's second page may go up in parts ahead of its first use: a
// sprite low on it, drawn after only the first part went up, looks as it
// does from a page uploaded whole when first drawn; the parts end when the
// page is all up.
TEST_F(GlRendererTest, ASecondPageUploadedInPartsDrawsAsOneUploadedWhole) {
  std::string lowest;
  float lowestV = 0.0f;
  for (const auto& [name, region] : art.atlas.Regions())
    if (SpriteAtlas::PageOf(region.uvMin.y) == 1 && region.uvMin.y > lowestV &&
        region.pixelWidth >= 16) {
      lowest = name;
      lowestV = region.uvMin.y;
    }
  ASSERT_GT(lowestV, 1.0f + 64.0f / float(art.atlas.Height(1))) << "below the first part";
  RenderScenes::Menu(scene, kWidth, kHeight);
  SceneObject& canvasObject = scene.CreateObject("canvas");
  canvasObject.AddComponent<Canvas>();
  SceneObject& object = scene.CreateObject("image", &canvasObject.transform);
  object.AddComponent<RectTransform>()->Stretch({0.0f, 0.0f}, {1.0f, 1.0f});
  object.AddComponent<UIImage>()->sprite = lowest;
  const Image whole = Draw();
  for (const bool allParts : {false, true}) {
    SCOPED_TRACE(allParts ? "all parts" : "first part only");
    renderer = std::make_unique<GlRenderer>(art, text.get());
    const int parts = (art.atlas.Height(1) + 63) / 64;
    int more = 0;
    while (renderer->UploadSecondPagePart(64) && allParts) ++more;
    if (allParts) {
      EXPECT_EQ(more, parts - 1);
      EXPECT_FALSE(renderer->UploadSecondPagePart(64));
    }
    EXPECT_TRUE(Draw().Pixels() == whole.Pixels());
  }
}

// Rectangles that OnGui recorded land where their pixels say, over the world.
TEST_F(GlRendererTest, TheGuiIsDrawnLastInPixels) {
  class Box : public Component {
    void OnGui(GuiContext& gui) override {
      gui.Rect({10.0f, 20.0f}, {30.0f, 40.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    }
  };
  RenderScenes::Corridor(scene, 40, kWidth, kHeight);
  scene.CreateObject("Gui").AddComponent<Box>();
  // OnGui runs here, not in Draw, so this call has to come before the frame is rendered.
  scene.Gui();
  const Image picture = Draw();
  // Gui y counts from the bottom, so y 30 is image row 150. The point (20, 30) lies inside the
  // rectangle, while x 40 on the same row is already outside.
  EXPECT_LE(Difference(picture.At(20, kHeight - 30), {255, 0, 0, 255}), 3);
  EXPECT_GT(Difference(picture.At(40, kHeight - 30), {255, 0, 0, 255}), 30);
}

TEST_F(GlRendererTest, DrawCallsStayFlatAsVisibleBlocksGrow) {
  RenderScenes::Menu(scene, kWidth, kHeight, 12);
  renderer->Render(scene, kWidth, kHeight);
  const int few = renderer->DrawCalls();
  Scene wide;
  RenderScenes::Menu(wide, kWidth, kHeight, 400);
  // The wider view is what brings many more blocks into sight: 200 world units high and about 355
  // wide. Without it most of the longer rows would lie outside the picture and the equal counts
  // would prove little.
  for (const auto& object : wide.Objects())
    if (object->Name() == "Main Camera") object->GetComponent<Camera>()->orthographicSize = 100.0f;
  renderer->Render(wide, kWidth, kHeight);
  EXPECT_EQ(renderer->DrawCalls(), few);
  EXPECT_LE(few, 12);
}

}  // namespace
}  // namespace quobble
