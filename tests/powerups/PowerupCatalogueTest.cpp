/*
 * Checks the catalogue of powerups that the manager builds: which entries exist and in what order,
 * which effect flags an entry switches, and where its texts and icons come from. The fixture here
 * adds the manager but no director, so no roll interferes and the flags stay at their defaults
 * until a test activates an entry through Use. The language and sprite objects are left out at
 * first and added by the tests that need them, which shows the result with and without them.
 */
#include <set>

#include "localization/MultilanguageManager.h"
#include "localization/TextDatabase.h"
#include "powerups/DualPowerup.h"
#include "skins/SpriteManager.h"
#include "tests/powerups/PowerupFixture.h"

namespace quobble {
namespace {

class PowerupCatalogueTest : public PowerupFixture {
 protected:
  PowerupCatalogueTest() { AddManager(); }

  // The effect flags as one comparable record.
  struct Flags {
    bool easyUpper, easyLower, fullStop;
    float crushIntervalMultiplier;
    int bonusHearts, crushDelay;
    float rewardMultiplier;
    // The floats are compared exactly. That works because the values in these tests, such as 1.0
    // and 2.0, have exact binary forms.
    bool operator==(const Flags&) const = default;
  };
  // The values are matched to the fields of Flags by position, so their order must follow the
  // declaration there. Swapping the two easy flags, for example, would still compile.
  Flags Now() const {
    return {manager->EasyUpper,       manager->EasyLower,
            manager->FullStop,        manager->CrushIntervalMultiplier,
            manager->BonusHearts,     manager->CrushDelay,
            manager->RewardMultiplier};
  }
  // The neutral state: factors are 1 because they multiply, while hearts and delay are 0 because
  // they are added.
  static constexpr Flags kDefaults{false, false, false, 1.0f, 0, 0, 1.0f};
};

// Nine singles could form 36 unordered pairs. The three that would join two of unomas,
// doubletrouble and ohbabyatriple are left out, which leaves 33. Within a pair the member that
// comes earlier among the singles stands first, so an id exists in one order only.
TEST_F(PowerupCatalogueTest, NineSinglesAndEveryPairButTheHeartPairsInCatalogueOrder) {
  std::vector<std::string> singles;
  for (const auto& p : manager->PowerupList()) singles.push_back(p->ID());
  EXPECT_EQ(singles, (std::vector<std::string>{"highcrushzone", "lowcrushzone", "fullstop",
                                               "stickygears", "unomas", "doubletrouble",
                                               "ohbabyatriple", "jammedup", "duplicate"}));
  std::vector<std::string> pairs;
  // Holds the address of each powerup object met so far. It starts with the singles, so a pair
  // that borrowed a single's object would fail just like two pairs sharing a member: insert
  // reports false for an address already present.
  std::set<const Powerup*> instances;
  for (const auto& p : manager->PowerupList()) instances.insert(p.get());
  for (const auto& entry : manager->DualPowerupList()) {
    const auto* pair = dynamic_cast<const DualPowerup*>(entry.get());
    // A fatal check, because the lines after it dereference the pointer.
    ASSERT_NE(pair, nullptr);
    pairs.push_back(pair->ID());
    EXPECT_TRUE(instances.insert(&pair->P1()).second) << "shared member in " << pair->ID();
    EXPECT_TRUE(instances.insert(&pair->P2()).second) << "shared member in " << pair->ID();
  }
  EXPECT_EQ(pairs, (std::vector<std::string>{"highcrushzone/lowcrushzone",
                                             "highcrushzone/fullstop",
                                             "highcrushzone/stickygears",
                                             "highcrushzone/unomas",
                                             "highcrushzone/doubletrouble",
                                             "highcrushzone/ohbabyatriple",
                                             "highcrushzone/jammedup",
                                             "highcrushzone/duplicate",
                                             "lowcrushzone/fullstop",
                                             "lowcrushzone/stickygears",
                                             "lowcrushzone/unomas",
                                             "lowcrushzone/doubletrouble",
                                             "lowcrushzone/ohbabyatriple",
                                             "lowcrushzone/jammedup",
                                             "lowcrushzone/duplicate",
                                             "fullstop/stickygears",
                                             "fullstop/unomas",
                                             "fullstop/doubletrouble",
                                             "fullstop/ohbabyatriple",
                                             "fullstop/jammedup",
                                             "fullstop/duplicate",
                                             "stickygears/unomas",
                                             "stickygears/doubletrouble",
                                             "stickygears/ohbabyatriple",
                                             "stickygears/jammedup",
                                             "stickygears/duplicate",
                                             "unomas/jammedup",
                                             "unomas/duplicate",
                                             "doubletrouble/jammedup",
                                             "doubletrouble/duplicate",
                                             "ohbabyatriple/jammedup",
                                             "ohbabyatriple/duplicate",
                                             "jammedup/duplicate"}));
}

TEST_F(PowerupCatalogueTest, EachEntrySetsItsFlagsAndDeactivatingRestoresTheDefaults) {
  // An id and the complete set of flags expected while that entry is active, so a flag changed by
  // mistake fails the case too.
  struct Case {
    const char* id;
    Flags active;
  };
  // The singles each move one field away from its default. A pair shows both changes together:
  // unomas/duplicate gives one bonus heart and a reward factor of 2.
  const Case cases[] = {
      {"highcrushzone", {true, false, false, 1.0f, 0, 0, 1.0f}},
      {"lowcrushzone", {false, true, false, 1.0f, 0, 0, 1.0f}},
      {"fullstop", {false, false, true, 1.0f, 0, 0, 1.0f}},
      {"stickygears", {false, false, false, 2.0f, 0, 0, 1.0f}},
      {"unomas", {false, false, false, 1.0f, 1, 0, 1.0f}},
      {"doubletrouble", {false, false, false, 1.0f, 2, 0, 1.0f}},
      {"ohbabyatriple", {false, false, false, 1.0f, 3, 0, 1.0f}},
      {"jammedup", {false, false, false, 1.0f, 0, 6, 1.0f}},
      {"duplicate", {false, false, false, 1.0f, 0, 0, 2.0f}},
      {"unomas/duplicate", {false, false, false, 1.0f, 1, 0, 2.0f}},
      {"fullstop/stickygears", {false, false, true, 2.0f, 0, 0, 1.0f}},
      {"highcrushzone/jammedup", {true, false, false, 1.0f, 0, 6, 1.0f}},
  };
  for (const Case& c : cases) {
    // Stops the test if the flags are not neutral before a case starts, since a leftover effect
    // would make the results of the following cases misleading.
    ASSERT_EQ(Now(), kDefaults) << c.id;
    Powerup& p = Use(c.id);
    EXPECT_EQ(Now(), c.active) << c.id;
    p.Deactivate();
    EXPECT_EQ(Now(), kDefaults) << c.id;
  }
}

// A pair has no text of its own: it joins the texts of its two members with a slash, in the order
// of its id.
TEST_F(PowerupCatalogueTest, NamesAndDescriptionsOfAPairJoinTheMembersTexts) {
  EXPECT_EQ(Entry("fullstop").Name(), "FULL STOP");
  EXPECT_EQ(Entry("jammedup").Desc(), "+6s CRUSH INTERVAL AFTER DEATH");
  EXPECT_EQ(Entry("highcrushzone/fullstop").Name(), "HIGH CRUSH ZONE/FULL STOP");
  EXPECT_EQ(Entry("unomas/duplicate").Desc(), "+1 HEART/DOUBLE REWARDS");
}

TEST_F(PowerupCatalogueTest, NamesComeFromTheLoadedLanguage) {
  SceneObject& languages = scene.CreateObject("MultilanguageManager");
  // The object stays inactive while the component is added, so the override is already set when
  // activation follows.
  languages.SetActive(false);
  languages.AddComponent<MultilanguageManager>()->languageOverride = "French";
  languages.SetActive(true);
  scene.CreateObject("TextDatabase").AddComponent<TextDatabase>();
  // The manager was set up before the language objects existed, so these texts cannot have been
  // fixed at that time.
  EXPECT_EQ(Entry("fullstop").Name(), "ARRÊT TOTAL");
  EXPECT_EQ(Entry("unomas/duplicate").Desc(), "+1 CŒUR/RÉCOMPENSES DOUBLÉES");
}

TEST_F(PowerupCatalogueTest, IconsComeFromTheSpriteLookup) {
  // Index 2 is fullstop in catalogue order.
  EXPECT_EQ(manager->PowerupList()[2]->MenuIcon(), "") << "no lookup in the scene, no icon";

  // The game's content has an icon pair for every single powerup.
  SpriteManager* sprites = scene.CreateObject("Sprites").AddComponent<SpriteManager>();
  // The catalogue was first set up without a sprite lookup, so it has to be initialized again
  // before the icons can appear.
  manager->InitPowerups();
  for (const auto& p : manager->PowerupList()) {
    EXPECT_EQ(p->MenuIcon(), "mainmenu_powerup_" + p->ID());
    EXPECT_EQ(p->GameIcon(), "gameplay_powerup_" + p->ID());
  }
  // The cast is unchecked and relies on the id naming an entry of the pair list.
  const auto& pair = static_cast<const DualPowerup&>(Entry("stickygears/jammedup"));
  EXPECT_EQ(pair.P2().MenuIcon(), "mainmenu_powerup_jammedup");
  EXPECT_EQ(pair.MenuIcon(), "") << "a pair's own icons stay empty";

  // A lookup without those pictures leaves the icons empty.
  scene.resources.SetFolder(dataFolder / "no-content");
  // The flag is cleared after the folder has changed and before the catalogue is initialized
  // again, so that the icons are looked up in the new folder and not taken from what was loaded
  // earlier.
  sprites->initialized = false;
  manager->InitPowerups();
  EXPECT_EQ(manager->PowerupList()[2]->MenuIcon(), "");
  EXPECT_EQ(static_cast<const DualPowerup&>(*manager->DualPowerupList()[0]).P1().GameIcon(), "");
}

}  // namespace
}  // namespace quobble
