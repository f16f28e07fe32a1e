/*
 * Checks SmashJudgement::Judge, which takes the runner's x and a list of column transforms and
 * reports the nearest column and whether the runner is crushed or narrowly missed. One test walks
 * the distance limits, the other covers an empty list and a tie.
 */
#include <gtest/gtest.h>

#include "core/SmashJudgement.h"
#include "platform/Scene.h"

namespace quobble {
namespace {

TEST(SmashJudgement, DistanceToTheNearestCrushColumnDecides) {
  Scene scene;
  SceneObject& near = scene.CreateObject("near");
  near.transform.SetPosition({10.0f, -2.0f, 0.0f});
  SceneObject& far = scene.CreateObject("far");
  far.transform.SetPosition({40.0f, 3.0f, 0.0f});  // far ahead and higher: only x counts
  // The far column is listed first, so the nearest must be found by distance and not by place in
  // the list.
  const std::vector<Transform*> points{&far.transform, &near.transform};

  struct Case {
    float runnerX;
    bool crushed;
    bool closeCall;
  };
  const Case cases[] = {
      {10.0f, true, true},                           // on the column
      {10.5f, true, true},                           // exactly 0.5: crushed
      {9.5f, true, true},     {10.6f, false, true},  // between 0.5 and 0.75: close call
      {10.75f, false, false},                        // exactly 0.75: a plain avoid
      {12.0f, false, false},  {39.7f, true, true},  // the far column counts as much as the near one
  };
  for (const Case& c : cases) {
    // At 10.6 the nearest column is 0.6 away, past 0.5 but under 0.75: alive, with a close call.
    // At 39.7 it is the far one, 0.3 away.
    const SmashJudgement j = SmashJudgement::Judge(c.runnerX, points);
    EXPECT_EQ(j.killRunner, c.crushed) << c.runnerX;
    EXPECT_EQ(j.IsCloseCall(), c.closeCall) << c.runnerX;
  }
}

TEST(SmashJudgement, NoColumnMeansAPlainAvoidAndTheFirstOfEqualsWins) {
  const SmashJudgement none = SmashJudgement::Judge(3.0f, {});
  EXPECT_FLOAT_EQ(none.closest, SmashJudgement::kNoColumn);
  EXPECT_FALSE(none.IsCloseCall());
  // The pointer is null when there is no column, so callers must check it before use.
  EXPECT_EQ(none.closestPoint, nullptr);

  Scene scene;
  SceneObject& left = scene.CreateObject("left");
  left.transform.SetPosition({4.0f, 0.0f, 0.0f});
  SceneObject& right = scene.CreateObject("right");
  right.transform.SetPosition({6.0f, 0.0f, 0.0f});
  // Both columns are 1.0 away from x = 5, so a later equal distance must not replace the first.
  EXPECT_EQ(SmashJudgement::Judge(5.0f, {&right.transform, &left.transform}).closestPoint,
            &right.transform);
}

}  // namespace
}  // namespace quobble
