/*
 * Checks the home's paging and shop-tab rules as plain functions, with no scene. A swipe is first
 * turned into a wanted page, and a page request then drops it if that page is already shown or
 * does not exist.
 */
#include "game/home/shell/home_rules.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(HomeRules, APageRequestIsIgnoredForTheShownPageAndOutsideThePages) {
  struct Case {
    int requested;
    int current;
    std::optional<int> page;
  };
  for (const Case& c : {Case{1, 0, 1}, Case{0, 1, 0}, Case{2, 1, 2}, Case{1, 1, std::nullopt},
                        Case{-1, 0, std::nullopt}, Case{3, 2, std::nullopt}}) {
    EXPECT_EQ(PageForRequest(c.requested, c.current, 3), c.page)
        << c.requested << " from " << c.current;
  }
}

TEST(HomeRules, OnlyASwipeLongerThanTheThresholdAsksForANeighbour) {
  struct Case {
    float dx;
    int current;
    std::optional<int> page;
  };
  for (const Case& c : {Case{100.0f, 1, std::nullopt}, Case{-100.0f, 1, std::nullopt},
                        Case{101.0f, 1, 0}, Case{-101.0f, 1, 2}, Case{0.0f, 0, std::nullopt}}) {
    // The comparison is strict: with a threshold of 100, a dx of 100 gives nothing, while 101 from
    // page 1 gives page 0.
    EXPECT_EQ(PageForSwipe(c.dx, 100.0f, c.current), c.page) << c.dx;
  }
  // At either end the neighbour asked for does not exist, so the pages do not wrap.
  EXPECT_FALSE(PageForRequest(*PageForSwipe(150.0f, 100.0f, 0), 0, 2));
  // PageForSwipe takes no page count, so its result must pass through PageForRequest.
  EXPECT_FALSE(PageForRequest(*PageForSwipe(-150.0f, 100.0f, 1), 1, 2));
}

TEST(HomeRules, TheGoldShortcutLeadsToTheOffersOnlyAtTutorialProgressFour) {
  EXPECT_EQ(GoldShortcutShopTab(4), 0);
  for (int progress : {0, 3, 5, 6, 11})
    EXPECT_EQ(GoldShortcutShopTab(progress), 1) << progress;
}

}  // namespace
}  // namespace game
