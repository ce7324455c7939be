#include "game/scenes/revive_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/label.h"
#include "game/battle_ui/popup_revive_view.h"
#include "tests/game/scenes/end_screen_fixture.h"

namespace game {
namespace {

using testing::ColourAt;
using testing::EndScreenBattle;

constexpr const char* kPopup = "ReviveCanvas/PopupRevive/Popup";

std::string InPopup(const std::string& element) {
  return std::string(kPopup) + "/" + element;
}

TEST(ReviveLayout, PictureShowsEachPriceWithItsCurrencysIcon) {
  // The first revive of the battle costs gems, the second gold.
  EndScreenBattle b([](UserData& player) {
    player.GemCollect = 10;
    player.GemConsume = 0;
    player.countWin = 2;
  });
  if (b.render == nullptr) GTEST_SKIP() << "no headless renderer";
  b.GateFalls();
  const engine::Vec2 icon = b.Where(InPopup("Price/Currency"));
  const engine::Image gem = b.Picture("revive_gem_headless.png");
  EXPECT_TRUE(testing::IsGemCyan(ColourAt(gem, icon))) << ColourAt(gem, icon);

  b.Press(InPopup("Revive"));
  b.world.AdvanceRealTime(0.5);
  b.GateFalls();
  ASSERT_EQ(b.revive().price().TypeCurrency, TypeCurrency::Gold);
  const engine::Image gold = b.Picture("revive_gold_headless.png");
  const testing::Rgb coin = ColourAt(gold, icon);
  EXPECT_TRUE(coin.r > 180 && coin.g > 120 && coin.b < 90) << coin;

  // Giving up with a streak running swaps the description for the warning and its two gifts.
  b.Press(InPopup("Close"));
  EXPECT_FALSE(b.Shown(InPopup("Description")));
  EXPECT_TRUE(b.Shown(InPopup("LoseGift/Gifts/Gift1")));
  EXPECT_FALSE(b.Shown(InPopup("LoseGift/Gifts/Gift2")));
  b.Picture("revive_warning_headless.png");

  // In Persian the same popup reads right to left from the table.
  ASSERT_TRUE(b.strings->SelectLocale("fa"));
  b.world.StepFrames(1);
  b.Picture("revive_warning_fa_headless.png");
  EXPECT_EQ(b.world.FindPath(InPopup("LoseGift/Text"))->GetComponent<engine::Label>()->text(),
            *b.strings->table().Find("DESCRIPTION_REVIVE_LOSE_GIFT", "fa"));
}

}  // namespace
}  // namespace game
