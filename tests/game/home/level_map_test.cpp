/*
 * Boots the home with a given list of stars and checks which level buttons, dungeons, dotted paths
 * and totals the level map shows for it. MapBoot saves the player, enters the home, taps the first
 * season and waits out the delayed fill, so a test can read the map as soon as the object is
 * built. Tests that need the moment before the fill, or a changed config, boot the home
 * themselves. The curve, badge and layout rules are called directly, without a scene.
 */
#include "game/home/level_map/level_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/home/level_map/level_item_view.h"
#include "game/home/level_map/level_map_rules.h"
#include "game/home/main_ui.h"
#include "game/scenes/level_map_layout.h"
#include "tests/game/home/home_fixture.h"

namespace game {
namespace {

using testing::HomeBoot;

// The home of a player with these stars, its map opened from the first season and filled.
struct MapBoot {
  explicit MapBoot(std::vector<std::int32_t> stars, int levelTutorial = 1) {
    UserData player = boot.NewPlayer();
    player.starLevels = std::move(stars);
    player.levelTutorial = levelTutorial;
    player.takenAbilities = {AbilityType::Dinamit};
    // The record has to be saved before EnterHome, because the home is built from the saved
    // player.
    boot.SavePlayer(player);
    boot.EnterHome();
    home = MainUI::Instance(boot.world);
    map = home->levelUI.get();
    boot.Tap(home->seasonItems[0]->seasonButton->gameObject());
    // The map is filled only after kMapFillDelay, so its items cannot be read right after the tap.
    boot.world.AdvanceRealTime(MainUI::kMapFillDelay + 0.35);
  }

  std::vector<LevelItemView*> Open() const {
    std::vector<LevelItemView*> open;
    for (const auto& item : map->levelItems()) {
      // A slot may be null as well as hidden. The order is kept, so open[i] is level i + 1 when
      // the first levels are the open ones.
      if (item && item->gameObject().activeSelf()) open.push_back(item.get());
    }
    return open;
  }
  std::vector<engine::Transform*> Dots() const {
    std::vector<engine::Transform*> dots;
    for (engine::Transform* dot : map->parentPaths->transform().children()) {
      // A dot marked for destruction can still be listed under its parent, so it is skipped to
      // count only live ones.
      if (!dot->gameObject().destroying()) dots.push_back(dot);
    }
    return dots;
  }
  bool DungeonOpen(std::size_t index) const {
    return map->dungeonLvelItems()[index]->gameObject().activeSelf();
  }

  HomeBoot boot;
  // Both pointers refer to objects owned by the scene in boot, so they are valid only while that
  // scene is loaded.
  MainUI* home = nullptr;
  LevelUI* map = nullptr;
};

// The side each path of three dots bulges to, seen along the path: +1 left, -1 right.
std::vector<int> Sides(const std::vector<engine::Transform*>& dots) {
  std::vector<int> sides;
  for (std::size_t i = 0; i + 2 < dots.size(); i += 3) {
    const engine::Vec2 a = dots[i]->localPosition().xy();
    const engine::Vec2 b = dots[i + 1]->localPosition().xy();
    const engine::Vec2 c = dots[i + 2]->localPosition().xy();
    const engine::Vec2 chord = c - a;
    const engine::Vec2 off = b - (a + c) * 0.5f;
    // The sign of the cross product of chord and off gives the side. With a at (0, 0), b at (50,
    // 10) and c at (100, 0), off is (0, 10) and the product is 100 * 10 = 1000, so the path bulges
    // left and yields +1. A straight path gives 0 and counts as -1.
    sides.push_back(chord.x * off.y - chord.y * off.x > 0.0f ? 1 : -1);
  }
  return sides;
}

TEST(LevelUI, ANewPlayerSeesLevelOneOpenWithTheCurrentAnimationAndTheHand) {
  MapBoot m({});
  const std::vector<LevelItemView*> open = m.Open();
  ASSERT_EQ(m.map->levelItems().size(), 12u);
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0]->title(), "1");
  EXPECT_EQ(open[0]->animator->currentState(), LevelItemView::kCurrentState);
  // The total covers three stars for each of the 12 levels, whether open or not.
  EXPECT_EQ(m.map->totalStarText->text(), "0 / 36");
  EXPECT_TRUE(m.map->handGuideLevelOne->activeSelf());
  const engine::Vec3 hand = m.map->handGuideLevelOne->transform().position();
  EXPECT_NEAR(hand.x, open[0]->transform().position().x, 0.01f);
  EXPECT_NEAR(hand.y, open[0]->transform().position().y, 0.01f);
  EXPECT_TRUE(m.map->tutorialLevel->gameObject().activeSelf());
  EXPECT_FALSE(m.DungeonOpen(0));
  EXPECT_FALSE(m.DungeonOpen(1));
  EXPECT_TRUE(m.Dots().empty());
  // While the map is open the pages behind it must not follow a swipe; going back turns this on
  // again.
  EXPECT_FALSE(m.home->isDrag());
}

TEST(LevelUI, FiveWinsOpenSixLevelsTheFourthLevelsDungeonAndPathsThatAlternate) {
  MapBoot m({3, 2, 1, 3, 3});
  const std::vector<LevelItemView*> open = m.Open();
  ASSERT_EQ(open.size(), 6u);
  // The sixth level has no entry in the saved list yet, so it is open with zero stars.
  const std::vector<int> stars = {3, 2, 1, 3, 3, 0};
  for (std::size_t i = 0; i < open.size(); ++i) {
    EXPECT_EQ(open[i]->title(), std::to_string(i + 1));
    EXPECT_EQ(open[i]->star(), stars[i]);
    int lit = 0;
    for (const auto& star : open[i]->starsImage)
      lit += star->gameObject().activeSelf();
    EXPECT_EQ(lit, stars[i]) << "level " << i + 1;
  }
  EXPECT_EQ(open[5]->animator->currentState(), LevelItemView::kCurrentState);
  EXPECT_TRUE(open[0]->animator->currentState().empty());
  EXPECT_EQ(m.map->totalStarText->text(), "12 / 36");
  EXPECT_FALSE(m.map->handGuideLevelOne->activeSelf());
  EXPECT_TRUE(m.DungeonOpen(0)) << "dungeon 13 opens after four wins";
  EXPECT_FALSE(m.DungeonOpen(1));
  // Paths from level 2 to 6 towards the level before, then the dungeon's towards level 4.
  const std::vector<engine::Transform*> dots = m.Dots();
  // Level 1 has no level before it, so levels 2 to 6 give five paths and the open dungeon gives
  // one: 6 * 3 = 18 dots.
  ASSERT_EQ(dots.size(), 18u);
  // The five level paths alternate. The dungeon's path does not carry on the alternation, which is
  // why the last two entries are both 1.
  EXPECT_EQ(Sides(dots), (std::vector<int>{1, -1, 1, -1, 1, 1}));
}

TEST(LevelUI, AllWonOpensEveryLevelAndDungeon) {
  MapBoot m(std::vector<std::int32_t>(12, 3));
  EXPECT_EQ(m.Open().size(), 12u);
  // With nothing left to win there is no current level, so no button may play the current
  // animation.
  for (LevelItemView* item : m.Open())
    EXPECT_TRUE(item->animator->currentState().empty());
  EXPECT_EQ(m.map->totalStarText->text(), "36 / 36");
  EXPECT_TRUE(m.DungeonOpen(0));
  EXPECT_TRUE(m.DungeonOpen(1));
  // Twelve levels have 11 paths between them and the two dungeons add one each, which makes 33 + 6
  // = 39 dots.
  EXPECT_EQ(m.Dots().size(), 11u * 3u + 2u * 3u);
  EXPECT_TRUE(m.map->tutorialLevel->gameObject().activeSelf());
}

TEST(LevelUI, BackBeforeTheFillLeavesNoButtonsAndLetsThePagesSwipe) {
  HomeBoot boot;
  boot.EnterHome();
  MainUI& home = *MainUI::Instance(boot.world);
  LevelUI& map = *home.levelUI;
  home.LoadSeason(1);
  boot.world.AdvanceRealTime(0.2);
  // Proves that Back is pressed while the fill is still pending; otherwise the test would pass
  // through a different path.
  ASSERT_TRUE(map.filling());
  boot.Tap(map.backButton->gameObject());
  // One second is long enough for a fill to finish, so a fill that Back had not cancelled would
  // show up as buttons here.
  boot.world.AdvanceRealTime(1.0);
  EXPECT_TRUE(map.levelItems().empty());
  EXPECT_FALSE(map.gameObject().activeSelf());
  EXPECT_FALSE(map.tutorialLevel->gameObject().activeSelf());
  EXPECT_TRUE(home.isDrag());
}

TEST(LevelUI, AnotherFillReplacesTheButtonsOfTheFirst) {
  MapBoot m({3});
  // The map is already filled, so this second call has to drop the first set; otherwise the parent
  // would hold live buttons that neither list knows.
  m.map->SetData();
  m.boot.world.StepFrames(1);
  std::size_t buttons = 0;
  for (engine::Transform* child : m.map->parentLevel->transform().children()) {
    buttons += !child->gameObject().destroying();
  }
  EXPECT_EQ(buttons, m.map->levelItems().size() + m.map->dungeonLvelItems().size());
}

TEST(LevelUI, SeasonButtonsCountOnlyTheirSeasonsLevels) {
  MapBoot m({3, 2, 1, 3, 3, 0});
  ASSERT_EQ(m.home->seasonItems.size(), 2u);
  // The stars add up to 3 + 2 + 1 + 3 + 3 + 0 = 12 and all belong to the first six levels, so the
  // second season stays at zero out of 6 * 3.
  EXPECT_EQ(m.home->seasonItems[0]->starText->text(), "12 / 18");
  EXPECT_EQ(m.home->seasonItems[1]->starText->text(), "0 / 18");
}

TEST(LevelMapRules, APointOnTheCurveBulgesToTheChosenSide) {
  struct Case {
    float t;
    float side;
    engine::Vec2 point;
  };
  const engine::Vec2 start{0, 0};
  const engine::Vec2 end{100, 0};
  // The bulge follows a half sine wave: at t = 0.25 it is 10 * sin(45 degrees) = 7.07. Past the
  // end, x stops at 100 but the wave goes on, so t = 1.5 gives 10 * sin(270 degrees) = -10.
  for (const Case& c : {Case{0.0f, 1.0f, {0, 0}}, Case{1.0f, 1.0f, {100, 0}},
                        Case{0.5f, 1.0f, {50, 10}}, Case{0.5f, -1.0f, {50, -10}},
                        Case{0.25f, 1.0f, {25, 7.0710678f}}, Case{1.5f, 1.0f, {100, -10}}}) {
    const engine::Vec2 p = GetPointOnCurve(start, end, c.t, c.side);
    EXPECT_NEAR(p.x, c.point.x, 1e-4f) << c.t;
    EXPECT_NEAR(p.y, c.point.y, 1e-4f) << c.t;
  }
}

TEST(LevelMapRules, TheBadgeNeedsAPricedStepTheBalanceOfItsCurrencyPays) {
  struct Case {
    int price;
    TypeCurrency currency;
    std::int64_t gold;
    std::int64_t gem;
    bool badge;
  };
  // A balance equal to the price is enough, the other currency does not help (99 gold and 1000
  // gems cannot pay 100 gold), and a price of 0 marks a step that never raises the badge.
  for (const Case& c :
       {Case{100, TypeCurrency::Gold, 100, 0, true}, Case{100, TypeCurrency::Gold, 99, 1000, false},
        Case{10, TypeCurrency::Gem, 0, 10, true}, Case{0, TypeCurrency::Gold, 1000, 1000, false}}) {
    UpgradeTowerUI tower;
    tower.price = c.price;
    tower.typeCurrency = c.currency;
    // Towers and abilities are passed one list at a time, so each has to raise the badge by
    // itself.
    EXPECT_EQ(AnyUpgradeAffordable({tower}, {}, c.gold, c.gem), c.badge) << c.price;
    UpgradeAbilityUI ability;
    ability.price = c.price;
    ability.typeCurrency = c.currency;
    EXPECT_EQ(AnyUpgradeAffordable({}, {ability}, c.gold, c.gem), c.badge) << c.price;
  }
}

TEST(LevelMapLayout, EveryShippedLevelAndDungeonHasAPlace) {
  const GameConfig config = testing::ShippedConfig();
  const LevelMapPlan plan = ShippedLevelMapPlan();
  for (const LevelData& level : config.levels.Levels) {
    const std::optional<int> number = LevelNumber(level.nameLevel);
    // A name that is not a number gives an empty optional, so this must hold before number is
    // read.
    ASSERT_TRUE(number) << level.nameLevel;
    EXPECT_GE(*number, 1);
    EXPECT_LE(*number, static_cast<int>(plan.levels.size())) << "level " << level.nameLevel;
  }
  for (const DungeonData& dungeon : config.levels.dungeons) {
    const std::optional<int> number = LevelNumber(dungeon.nameLevel);
    ASSERT_TRUE(number) << dungeon.nameLevel;
    ASSERT_LE(*number, static_cast<int>(plan.dungeons.size())) << "dungeon " << dungeon.nameLevel;
    // Dungeon numbers count from 1 and the plan from 0. An entry can be empty even within range,
    // hence the separate check on place.
    const auto& place = plan.dungeons[static_cast<std::size_t>(*number) - 1];
    ASSERT_TRUE(place) << "dungeon " << dungeon.nameLevel;
    EXPECT_EQ(place->besideLevel, dungeon.levelRelated) << "its road leaves from its level";
    EXPECT_GE(dungeon.levelRelated, 1);
    EXPECT_LE(dungeon.levelRelated, static_cast<int>(config.levels.Levels.size()));
  }
}

TEST(LevelUI, ALevelWithoutAPlaceIsLeftOutAndLogged) {
  // The extra level is a copy of the last one under a number the plan has no place for. The config
  // is changed before it is moved into HomeBoot, since the home reads it from there.
  GameConfig config = testing::ShippedConfig();
  LevelData extra = config.levels.Levels.back();
  extra.nameLevel = "40";
  config.levels.Levels.push_back(extra);
  HomeBoot boot(std::move(config));
  boot.EnterHome();
  MainUI& home = *MainUI::Instance(boot.world);
  home.LoadSeason(1);
  boot.world.AdvanceRealTime(1.0);
  // The config now lists one level more, yet only the 12 with a place get a button.
  EXPECT_EQ(home.levelUI->levelItems().size(), 12u);
  EXPECT_TRUE(boot.Logged("no place for level \"40\""));
}

}  // namespace
}  // namespace game
