/*
 * Checks the upgrade screen as a whole: which tab is visible, how its flags are coloured, and how
 * it closes and opens again. The colour test boots with drawing on, captures a picture for each
 * tab and samples a pixel on each flag through ColourBeside and Red. The closing test needs no
 * picture and follows the screen's state across the slide.
 */
#include "game/home/upgrade/upgrade_screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/render/image.h"
#include "engine/testing/ui_driver.h"
#include "game/home/upgrade/item_upgrade_turret_level.h"
#include "tests/game/home/upgrade/upgrade_fixture.h"

namespace game {
namespace {

using testing::Active;
using testing::UpgradeBoot;

// Channels from 0 to 255, held as int so that adding a margin cannot wrap.
struct Rgb {
  int r, g, b;
};

// The colour drawn `dx` screen pixels left or right of the centre of `element`.
Rgb ColourBeside(const engine::Image& picture, engine::GameObject& element, float dx) {
  const engine::Vec2 centre = engine::testing::UiDriver::CentreOf(element);
  // Image rows run opposite to screen y, so the row is flipped: in a picture 720 high, y 0 reads
  // row 719.
  const std::uint32_t pixel = picture.Pixel(static_cast<int>(centre.x + dx),
                                            picture.height - 1 - static_cast<int>(centre.y));
  // Red sits in the highest byte, then green and blue. The lowest byte is not used.
  return {static_cast<int>((pixel >> 24) & 0xFF), static_cast<int>((pixel >> 16) & 0xFF),
          static_cast<int>((pixel >> 8) & 0xFF)};
}

// The margin of 60 keeps greys out: (200, 60, 50) counts as red, (190, 190, 190) does not.
bool Red(Rgb c) {
  return c.r > c.g + 60 && c.r > c.b + 60;
}

// Each tab shown on its own, its flag red and the others silver; the pictures land in the
// test folder of the build tree.
TEST(UpgradeScreen, EachTabShowsAloneUnderItsRedFlag) {
  UpgradeBoot u({}, /*draw=*/true);
  u.Open();
  // Selects a level first, so that the picture of the tower tab shows it chosen.
  u.Tap(u.towers().turretLevels[0]->levelButton->gameObject());
  u.Settle();
  const char* names[] = {"upgrade_towers.png", "upgrade_abilities.png", "upgrade_deck.png"};
  for (int tab = 0; tab < 3; ++tab) {
    // The tower tab is already open after Open, so the first round taps no flag.
    if (tab > 0) u.OpenTab(tab);
    EXPECT_EQ(Active(&u.towers().gameObject()), tab == UpgradeScreen::kTowerTab);
    EXPECT_EQ(Active(&u.abilities().gameObject()), tab == UpgradeScreen::kAbilityTab);
    EXPECT_EQ(Active(&u.deck().gameObject()), tab == UpgradeScreen::kDeckTab);
    const engine::Image picture = u.boot.Capture(names[tab]);
    for (int flag = 0; flag < 3; ++flag) {
      engine::GameObject& button =
          u.screen->tabButtons[static_cast<std::size_t>(flag)]->gameObject();
      // Sampled 50 pixels left of the centre, so a flag narrower than about 100 pixels would be
      // missed.
      EXPECT_EQ(Red(ColourBeside(picture, button, -50.0f)), flag == tab)
          << names[tab] << " flag " << flag;
    }
  }
}

TEST(UpgradeScreen, TheBackButtonSlidesTheScreenAway) {
  UpgradeBoot u;
  u.Open();
  ASSERT_TRUE(u.screen->gameObject().activeSelf());
  u.Tap(u.screen->backButton->gameObject());
  // The screen counts as closed at once, while its object is checked for being inactive only after
  // the slide has ended.
  EXPECT_FALSE(u.screen->shown());
  u.Settle();
  EXPECT_FALSE(u.screen->gameObject().activeSelf());
  u.Open();
  EXPECT_TRUE(u.screen->shown());
  EXPECT_TRUE(Active(&u.towers().gameObject()));
}

}  // namespace
}  // namespace game
