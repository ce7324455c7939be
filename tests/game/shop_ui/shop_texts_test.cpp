/*
 * Checks the shop's text and scroll helpers by passing fixed inputs and comparing exact strings,
 * ticks, tabs and positions. The countdown is tested as a chain, since the remaining ticks from
 * one helper feed the text of the other. The scroll tests cover both directions: from an offset to
 * the tab it selects, and from a section to the scroll position that shows it.
 */
#include "game/shop_ui/shop_texts.h"

#include <gtest/gtest.h>

#include "platform/clock/ticks.h"

namespace game {
namespace {

constexpr std::int64_t kMinute = 60 * platform::kTicksPerSecond;
constexpr std::int64_t kHour = platform::kTicksPerHour;

TEST(ShopTexts, NumbersAreInvariantAndPricesRoundHalfAwayFromZero) {
  EXPECT_EQ(ShopPriceText(59000.0f), "59,000");
  EXPECT_EQ(ShopPriceText(1199000.0f), "1,199,000");
  // Both halves matter: rounding to the even neighbour would give 0 here and 2 for 2.5.
  EXPECT_EQ(ShopPriceText(0.5f), "1");
  EXPECT_EQ(ShopPriceText(2.5f), "3");
  EXPECT_EQ(ShopPriceText(0.49f), "0");
  EXPECT_EQ(ShopAmountText(1500), "X 1,500");
  EXPECT_EQ(ShopAmountText(0), "X 0");
  EXPECT_EQ(GoldAmountText(1500), "1500 Gold");
  EXPECT_EQ(GemAmountText(75000), "75000 Gem");
  EXPECT_EQ(GroupedNumber(1000), "1,000");
  EXPECT_EQ(DiscountArgument(12.5f), "12.5");
  EXPECT_EQ(DiscountArgument(30.0f), "30");
}

TEST(ShopTexts, TheCountdownShowsWholeHoursAndTheMinutesLeft) {
  const std::int64_t start = 1000 * kHour;
  struct Case {
    float duration;
    std::int64_t elapsed;
    const char* text;
  };
  // A 24-hour offer seen after 23 h 30 min has 30 minutes left. In the last row 30 seconds remain
  // and show as 00m, so a started minute is dropped, not rounded up.
  const Case cases[] = {
      {24.0f, 23 * kHour + 30 * kMinute, "00h 30m"},
      {24.0f, 0, "24h 00m"},
      {24.0f, 30 * kHour, "00h 00m"},  // expired
      {150.0f, 10 * kMinute, "149h 50m"},
      {24.0f, 23 * kHour + 59 * kMinute + 30 * platform::kTicksPerSecond, "00h 00m"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OfferCountdownText(OfferRemainingTicks(start, c.duration, start + c.elapsed)), c.text)
        << c.duration << " " << c.elapsed;
  }
  // A start far in the future (a damaged record) stays within range.
  EXPECT_GT(OfferRemainingTicks(INT64_MAX / 2, 24.0f, 0), 0);
}

TEST(ShopTexts, AHandScrollSelectsATabWithin30PercentOfItsSection) {
  // Viewport 1000 wide: the margin is 300; gold at 1600, gems at 2640.
  struct Case {
    float offset;
    int tab;
  };
  // Gold begins at 1600 - 300 = 1300 and gems at 2640 - 300 = 2340, so each pair of neighbours
  // pins one edge. The sign of the offset is ignored.
  for (const Case c : {Case{0, 0}, Case{1299, 0}, Case{1300, 1}, Case{-1300, 1}, Case{2339, 1},
                       Case{2340, 2}, Case{5000, 2}}) {
    EXPECT_EQ(TabForScroll(c.offset, 1000, 1600, 2640), c.tab) << c.offset;
  }
}

TEST(ShopTexts, TheScrollTargetBringsASectionToTheLeftEdgeWithinTheStrip) {
  // The strip can travel 3940 - 1760 = 2180 units, which is the divisor. A section at 2640 lies
  // beyond that travel, so its target stops at 1.
  EXPECT_FLOAT_EQ(*ScrollTargetFor(1600, 3940, 1760), 1600.0f / 2180.0f);
  EXPECT_FLOAT_EQ(*ScrollTargetFor(-1600, 3940, 1760), 1600.0f / 2180.0f);
  EXPECT_FLOAT_EQ(*ScrollTargetFor(2640, 3940, 1760), 1.0f);
  EXPECT_FLOAT_EQ(*ScrollTargetFor(0, 3940, 1760), 0.0f);
  // A strip no wider than its viewport cannot scroll, so there is no target instead of a division
  // by zero or a negative travel.
  EXPECT_FALSE(ScrollTargetFor(500, 1760, 1760).has_value());
  EXPECT_FALSE(ScrollTargetFor(500, 1000, 1760).has_value());
}

}  // namespace
}  // namespace game
