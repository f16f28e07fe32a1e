// Texts of the UI laid out with the game's fonts: fitting between the
// smallest and largest size, wrapping, and counting characters no font has.

#include <gtest/gtest.h>

#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/UIText.h"

namespace quobble {
namespace {

class UITextTest : public ::testing::Test {
 protected:
  UIText& Text(const std::string& s) {
    UIText* t = scene.CreateObject("text").AddComponent<UIText>();
    t->SetText(s);
    return *t;
  }
  Resources content;
  FontLibrary fonts{content};
  TextLayout layout{fonts};
  Scene scene;
};

TEST_F(UITextTest, AutoSizeShrinksTillTheTextFitsButNotBelowItsSmallest) {
  UIText& t = Text("HOLD TO SLOW DOWN");
  t.autoSize = true;
  t.maxSize = 100.0f;
  t.minSize = 20.0f;
  t.EnsureLayout(layout, {2000.0f, 200.0f});
  EXPECT_FLOAT_EQ(t.DrawnSize(), 100.0f) << "room enough: the largest size";
  t.EnsureLayout(layout, {400.0f, 200.0f});
  EXPECT_LT(t.DrawnSize(), 100.0f);
  EXPECT_LE(t.Laid().width, 400.0f);
  EXPECT_GT(t.Laid().width, 300.0f) << "shrunk about as far as needed, not much further";
  t.EnsureLayout(layout, {50.0f, 200.0f});
  EXPECT_FLOAT_EQ(t.DrawnSize(), 20.0f);
}

TEST_F(UITextTest, WrappingBreaksAtTheWidthAndMissingGlyphsAreCounted) {
  UIText& t = Text("TAP TO START");
  t.fontSize = 60.0f;
  t.wrap = true;
  t.EnsureLayout(layout, {250.0f, 400.0f});
  EXPECT_GE(t.Laid().lines.size(), 2u);
  EXPECT_EQ(t.MissingGlyphs(), 0);
  t.SetText(
      "A\xee\x80\x80"
      "B");  // U+E000, private use: no font draws it
  t.EnsureLayout(layout, {250.0f, 400.0f});
  EXPECT_EQ(t.MissingGlyphs(), 1);
}

}  // namespace
}  // namespace quobble
