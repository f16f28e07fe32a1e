/*
 * Checks the visuals that the powerup manager puts on terrain blocks: kill markers on narrow
 * columns and particle attachments on ceilings. A powerup has to be active before the pattern is
 * laid, because the blocks receive their visuals at that moment. The tests find markers among the
 * children of the level root and attachments in the manager's own list. Once a pattern goes back
 * to the pool, one more frame must clear its visuals away.
 */
#include <algorithm>

#include "tests/powerups/PowerupFixture.h"

namespace quobble {
namespace {

class PowerupMarkersTest : public PowerupFixture {
 protected:
  PowerupMarkersTest() { AddManager(); }

  // The live markers, as (block, sprite, flipped).
  struct Mark {
    const SceneObject* block;
    std::string sprite;
    bool flipY;
  };
  // Markers hang directly under the level root, not under their blocks, so the block is read from
  // attachedObject. Markers that are switched off but still under the root are skipped.
  std::vector<Mark> Markers() const {
    std::vector<Mark> marks;
    for (Transform* child : Level::Root()->Children())
      if (const auto* logic = child->Owner().GetComponent<KillMarkerLogic>())
        if (child->Owner().ActiveSelf())
          marks.push_back(
              {logic->attachedObject, logic->spriteRenderer->sprite, logic->spriteRenderer->flipY});
    return marks;
  }
  std::vector<VFX_BlockAttachmentLogic*> Attachments(attachType type) const {
    std::vector<VFX_BlockAttachmentLogic*> found;
    for (VFX_BlockAttachmentLogic* a : manager->attachmentList)
      if (a->attachmentType == type) found.push_back(a);
    return found;
  }
  // A pattern as the terrain lays it: spawned, then its ceiling draws for the
  // attachments of the active crush powerups.
  BlockPattern& Laid(const PatternData& data, Vec3 at = {}) {
    BlockPattern& p = Instance(data, at);
    p.AttachCeilingPowerups(scene.random);
    return p;
  }
  // An empty list passes for either value, so the tests also check that there are attachments to
  // look at.
  static bool AllPlaying(const std::vector<VFX_BlockAttachmentLogic*>& list, bool playing) {
    return std::all_of(list.begin(), list.end(),
                       [playing](auto* a) { return a->ps->IsPlaying() == playing; });
  }
};

TEST_F(PowerupMarkersTest, MarkerSpritesFollowTheSurfaceAndTheSide) {
  struct Case {
    SurfaceType surface;
    const char* floor;
    const char* ceiling;
  };
  // On a ceiling the up and down sprites trade places because the marker is drawn flipped: "down2"
  // turned upside down rises like the halfUp surface it lies on.
  const Case cases[] = {{SurfaceType::flat, "flat", "flat"},
                        {SurfaceType::halfUp, "up2", "down2"},
                        {SurfaceType::fullUp, "up4", "down4"},
                        {SurfaceType::halfDown, "down2", "up2"},
                        {SurfaceType::fullDown, "down4", "up4"}};
  for (const Case& c : cases) {
    EXPECT_EQ(manager->MarkerSprite(c.surface, false), c.floor);
    EXPECT_EQ(manager->MarkerSprite(c.surface, true), c.ceiling);
  }
}

TEST_F(PowerupMarkersTest, CrushZonePowerupsMarkTheKillBlocksOfPatternsLaidWhileActive) {
  Instance(Gaps("before", {2, 3}));
  EXPECT_TRUE(Markers().empty()) << "no crush-zone powerup";

  Use("highcrushzone");
  // Column 1 is a kill column whose ceiling's underside rises (halfUp).
  BlockPattern& p = Instance(Rows("marked", {{0, 0}, {0, 0}, {0, 0}}, {{3, 3}, {1.5f, 2}, {4, 4}}));
  std::vector<Mark> marks = Markers();
  // The other two columns leave gaps of 3 and 4 and get no marker. The floor of column 1 stays
  // bare as well, because only the upper flag is on.
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].block, &p.topBlocks->GetChild(1)->Owner());
  EXPECT_EQ(marks[0].sprite, "down2");
  EXPECT_TRUE(marks[0].flipY);

  // Use does not switch the earlier entry off, so both flags are on from here.
  Use("lowcrushzone");
  pool->AddObjectToPool(&p.Object());
  Frame();
  EXPECT_TRUE(Markers().empty()) << "markers leave with their blocks";
  BlockPattern& again = Instance(Gaps("marked2", {2}));
  marks = Markers();
  ASSERT_EQ(marks.size(), 2u) << "both crush-zone flags on: floor and ceiling";
  // Searches all markers, so the test does not depend on whether the floor or the ceiling was
  // marked first.
  const bool floorMarked = std::any_of(marks.begin(), marks.end(), [&](const Mark& m) {
    return m.block == &again.botBlocks->GetChild(0)->Owner() && !m.flipY && m.sprite == "flat";
  });
  EXPECT_TRUE(floorMarked);
}

TEST_F(PowerupMarkersTest, StickyGearsAttachmentsGlowForThreeSecondsAndLateBlocksJoinThem) {
  Use("stickygears");
  Laid(Gaps("long", std::vector<float>(40, 3.0f)));
  const auto gears = Attachments(attachType::stickygears);
  // One draw per ceiling block; above 0.5 the block carries the effect.
  EXPECT_GT(gears.size(), 8u);
  EXPECT_LT(gears.size(), 32u);
  EXPECT_TRUE(Attachments(attachType::jammedup).empty());
  EXPECT_TRUE(AllPlaying(gears, false));

  manager->playAttached(attachType::stickygears);
  EXPECT_TRUE(AllPlaying(gears, true));
  Seconds(1.0f);
  Laid(Gaps("late", std::vector<float>(40, 3.0f)), {50, 0, 0});
  const auto withLate = Attachments(attachType::stickygears);
  EXPECT_GT(withLate.size(), gears.size());
  EXPECT_TRUE(AllPlaying(withLate, true)) << "blocks that stream in join the effect";
  // This brings the time since playAttached to about 3.1 seconds. The blocks laid after one second
  // stop with the others, so joining late does not prolong the effect.
  Seconds(2.1f);
  EXPECT_TRUE(AllPlaying(withLate, false)) << "(2 - 1) x 3 s after the call";
  EXPECT_EQ(manager->CurrentAttachVFX(), attachType::none);
}

TEST_F(PowerupMarkersTest, StoppingOneTypeLeavesTheOtherPlaying) {
  Use("stickygears/jammedup");
  Laid(Gaps("both", std::vector<float>(40, 3.0f)));
  const auto gears = Attachments(attachType::stickygears);
  const auto jammed = Attachments(attachType::jammedup);
  ASSERT_FALSE(gears.empty());
  ASSERT_EQ(jammed.size(), gears.size()) << "the same blocks carry both";
  manager->playAttached(attachType::jammedup);
  manager->playAttached(attachType::stickygears);
  manager->stopAttached(attachType::jammedup);
  EXPECT_TRUE(AllPlaying(jammed, false));
  EXPECT_TRUE(AllPlaying(gears, true));
  EXPECT_TRUE(manager->shouldPlayWhenEnabled(attachType::stickygears));
  // Passing none as the type stops the gears that were still playing.
  manager->stopAttached(attachType::none);
  EXPECT_TRUE(AllPlaying(gears, false));
  EXPECT_FALSE(manager->shouldPlayWhenEnabled(attachType::stickygears));
}

TEST_F(PowerupMarkersTest, AttachmentsHangFromTheCeilingAndLeaveWithTheirBlock) {
  manager->offset = {0.0f, -0.1f, -0.5f};
  Use("jammedup");
  BlockPattern& p = Laid(Gaps("hang", std::vector<float>(20, 3.0f)), {0, -2, 0});
  Frame();
  const auto jammed = Attachments(attachType::jammedup);
  ASSERT_FALSE(jammed.empty());
  const VFX_BlockAttachmentLogic& a = *jammed.front();
  const Vec3 underside = a.attachedObject->GetComponent<Block>()->GetCenterPoint();
  // The pattern has a gap of 3 and is laid 2 lower, so the underside of the ceiling is at 3 - 2 =
  // 1. With the offset the attachment hangs at a height of 0.9.
  EXPECT_FLOAT_EQ(underside.y, 1.0f);
  EXPECT_EQ(a.GetTransform().Position(), underside + manager->offset);
  pool->AddObjectToPool(&p.Object());
  Frame();
  EXPECT_TRUE(manager->attachmentList.empty());
}

}  // namespace
}  // namespace quobble
