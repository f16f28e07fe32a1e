// The distance bar on a bare scene: where its end lies and how it is written,
// and where the best and skin markers show.

#include <gtest/gtest.h>

#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIText.h"
#include "ui/SmoothCounterLogic.h"
#include "ui/UIDistanceDisplay.h"

namespace quobble {
namespace {

class DistanceDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneObject& root = scene.CreateObject("bar");
    root.SetActive(false);
    root.AddComponent<SmoothCounterLogic>();
    bar = root.AddComponent<UIDistanceDisplay>();
    bar->ref_start = &Point("start", -500.0f);
    bar->ref_end = &Point("end", 500.0f);
    bar->mark_best = &Point("best", 0.0f);
    bar->mark_unlock = &Point("skin", 0.0f);
    bar->mark_current = &Point("current", 0.0f);
    bar->dist_end = scene.CreateObject("end text", &root.transform).AddComponent<UIText>();
    bar->dist_best = scene.CreateObject("best text", &root.transform).AddComponent<UIText>();
    root.SetActive(true);
  }
  Transform& Point(const char* name, float x) {
    SceneObject& o = scene.CreateObject(name, &scene.Objects().front()->transform);
    o.AddComponent<RectTransform>()->SetAnchoredPosition({x, 0.0f});
    return o.transform;
  }
  Scene scene;
  UIDistanceDisplay* bar = nullptr;
};

TEST_F(DistanceDisplayTest, TheEndIsTheNextHundredAboveTheBestWrittenInWholeMetresBelowAKilometre) {
  const struct {
    float best;
    float end;
    const char* text;
  } cases[] = {{0.0f, 100.0f, "100m"},
               {250.0f, 300.0f, "300m"},
               {850.0f, 900.0f, "900m"},
               {950.0f, 1000.0f, "1.0km"},
               {1049.0f, 1100.0f, "1.1km"}};
  for (const auto& c : cases) {
    bar->InitMarkers(0.0f, c.best, -1.0f);
    EXPECT_EQ(bar->value_End, c.end) << c.best;
    EXPECT_EQ(bar->dist_end->Text(), c.text) << c.best;
  }
}

TEST_F(DistanceDisplayTest, TheBestMarkerSitsAtItsShareOfTheBarAndTheSkinMarkerOnlyWithinIt) {
  bar->InitMarkers(1000.0f, 250.0f, 1200.0f);  // the next skin 200 m into this run
  EXPECT_NEAR(bar->mark_best->LocalPosition().x, -500.0f + 1000.0f * 250.0f / 300.0f, 0.01f);
  EXPECT_TRUE(bar->mark_best->Owner().ActiveSelf());
  EXPECT_EQ(bar->dist_best->Text(), "250.0m");
  EXPECT_TRUE(bar->mark_unlock->Owner().ActiveSelf());
  bar->InitMarkers(1000.0f, 0.0f, -1.0f);  // a new player with no distance skin left
  EXPECT_FALSE(bar->mark_best->Owner().ActiveSelf());
  EXPECT_FALSE(bar->mark_unlock->Owner().ActiveSelf());
}

// The best and skin labels hang at the same height: markers closer than a
// label is wide put the skin labels below the best ones, and back when apart.
TEST_F(DistanceDisplayTest, SkinLabelsDropBelowTheBestLabelsWhileTheMarkersAreClose) {
  auto label = [&](const char* name, float y) {
    SceneObject& o = scene.CreateObject(name, bar->mark_unlock);
    auto* rt = o.AddComponent<RectTransform>();
    rt->Anchor({0.5f, 0.0f}, {240.0f, 50.0f}, {0.0f, y});
    return o.AddComponent<UIText>();
  };
  bar->text_skin = label("skin label", -4.0f);
  bar->dist_skin = label("skin dist", -54.0f);
  const struct {
    float best, nextSkin;  // m; the player has run 1000 m in all
    float textY;           // where the skin label hangs
  } cases[] = {{250.0f, 1255.0f, -104.0f}, {20.0f, 1095.0f, -4.0f}, {250.0f, 1258.0f, -104.0f}};
  for (const auto& c : cases) {
    bar->InitMarkers(1000.0f, c.best, c.nextSkin);
    EXPECT_FLOAT_EQ(bar->text_skin->GetTransform().LocalPosition().y, c.textY) << c.best;
    EXPECT_FLOAT_EQ(bar->dist_skin->GetTransform().LocalPosition().y, c.textY - 50.0f) << c.best;
  }
}

}  // namespace
}  // namespace quobble
