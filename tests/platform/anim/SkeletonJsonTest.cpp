// Reading skeleton files: what a good file gives, and how a bad one fails.

#include <gtest/gtest.h>

#include <string>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/anim/SkeletonJson.h"

namespace quobble {
namespace {

TEST(SkeletonJsonTest, ReadsRegionsMeshesAndDurations) {
  const auto data = SkeletonJson::Parse(R"({
    "bones": [ {"name": "root"} ],
    "slots": [ {"name": "s", "bone": "root", "color": "#ff000080"} ],
    "skins": { "Base": { "s": {
      "card": {"sprite": "a", "x": 1, "y": 0, "rotation": 90, "width": 2, "height": 4},
      "web": {"type": "mesh", "sprite": "b", "vertices": [0,0, 1,0, 0,1], "uvs": [0,1, 1,1, 0,0],
              "triangles": [0, 1, 2]} } } },
    "animations": { "a": { "bones": { "root": { "scale": [ {"time": 0.4, "x": 2} ] } } } } })",
                                        "good");
  ASSERT_TRUE(data);
  EXPECT_NEAR(data->slots[0].color.a, 128.0f / 255.0f, 1e-3f);
  const Attachment* card = data->skins[0].Find(0, "card");
  ASSERT_TRUE(card);
  // 2 wide, 4 high, turned a quarter: its bottom-left corner lands at (1+2, -1).
  EXPECT_NEAR(card->corners[0].x, 3.0f, 1e-5f);
  EXPECT_NEAR(card->corners[0].y, -1.0f, 1e-5f);
  const Attachment* web = data->skins[0].Find(0, "web");
  ASSERT_TRUE(web);
  EXPECT_EQ(web->type, Attachment::Type::Mesh);
  EXPECT_EQ(web->triangles.size(), 3u);
  const Animation& a = data->animations[0];
  EXPECT_FLOAT_EQ(a.duration, 0.4f) << "the last key, when no duration is given";
  EXPECT_FLOAT_EQ(a.bones[0].keys[0].value[1], 1.0f) << "an unkeyed scale stays 1";
}

TEST(SkeletonJsonTest, AMalformedFileIsLoggedByNameWithItsProblem) {
  const struct {
    const char* json;
    const char* problem;
  } cases[] = {
      {"{ not json", "not valid JSON"},
      {R"({"bones": []})", "no bones"},
      {R"({"bones": [{"name": "a"}, {"name": "b"}]})", "only the first bone may be a root"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "z"}]})",
       "unknown bone \"z\""},
      {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"q": {"rotate": []}}}}})",
       "unknown bone \"q\""},
      {R"({"bones": [{"name": "a"}], "animations": {"x": {"events": [{"name": "boom"}]}}})",
       "unknown event \"boom\""},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}], "skins": {"B": {"s":
         {"m": {"type": "mesh", "sprite": "w", "vertices": [0,0], "uvs": [0,0], "triangles": [0, 5, 1]}}}}})",
       "indexes a vertex"},
      {R"({"bones": [{"name": "a", "rotation": "left"}]})",
       "\"rotation\": a string where a number belongs"},
      {R"({"bones": [{"name": "a"}, {"name": "b", "parent": "a", "scaleY": 0}]})",
       "bone \"b\": \"scaleY\" is 0"},
      {R"({"bones": [{"name": "a", "x": 1e30}]})", "the number 1e30 is beyond"},
      {R"({"bones": [{"name": "a", "x": 150}]})",
       "bone \"a\": \"x\" is 150, not a number in -100..100"},
      {R"({"bones": [{"name": "a"}], "animations": {"run": {"loop": true, "duration": 0}}})",
       "animation run loops but lasts 0 s"},
      {R"({"bones": [{"name": "a"}], "animations": {"run": {"loop": true,
         "bones": {"a": {"rotate": [{"time": 0, "angle": 5}]}}}}})",
       "loops but lasts 0 s"},
      {R"({"bones": [{"name": "a"}], "animations": {"run": {"bones": {"a": {"rotate":
         [{"time": -0.5, "angle": 5}]}}}}})",
       "animation run: bone a rotate: \"time\" is -0.5, not a number in 0..600"},
      {R"({"bones": [{"name": "a"}], "animations": {"run": {"bones": {"a": {"scale":
         [{"time": 0.5, "x": 2}, {"time": 0.25, "x": 1}]}}}}})",
       "a key at 0.25 s follows one at 0.5 s"},
      {R"({"bones": [{"name": "a"}], "events": ["e"], "animations": {"run": {"events":
         [{"time": 0.5, "name": "e"}, {"time": 0.1, "name": "e"}]}}})",
       "run: events: a key at 0.1 s"},
      {R"({"bones": [{"name": "a"}, {"name": "b", "parent": "a"}, {"name": "b", "parent": "a"}]})",
       "two bones are named \"b\""},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"},
         {"name": "s", "bone": "a"}]})",
       "two slots are named \"s\""},
      {R"({"bones": [{"name": "a"}], "animations": {"run": {}, "run": {}}})",
       "two animations are named \"run\""},
      {R"({"bones": [{"name": "a"}], "bones": [{"name": "b"}]})", "gives \"bones\" twice"},
      {R"({"bones": [{"name": "a"}], "animations": {"run": {"bones": {"a": {"rotate": [)",
       "the text ends inside a value"},
      {"[1]", "the file is not a JSON object"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    EXPECT_FALSE(SkeletonJson::Parse(c.json, "runner.json")) << c.json;
    EXPECT_TRUE(log.Contains("Skeleton file runner.json is malformed")) << c.json;
    EXPECT_TRUE(log.Contains(c.problem)) << c.json;
  }
}

TEST(SkeletonJsonTest, AMissingFileGivesTheVisiblePlaceholder) {
  LogCapture log;
  const SkeletonData data = SkeletonJson::Load(Resources("/nonexistent"), "Skeletons/none.json");
  EXPECT_TRUE(data.placeholder);
  EXPECT_TRUE(log.Contains("Skeletons/none.json could not be read"));
  ASSERT_NE(data.FindSkin("Base"), nullptr);
  EXPECT_NE(data.FindSkin("Base")->Find(0, data.slots[0].attachment), nullptr)
      << "the placeholder shows something";
}

}  // namespace
}  // namespace quobble
