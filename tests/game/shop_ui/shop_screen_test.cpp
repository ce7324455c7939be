/*
 * Drives the shop screen inside a real home: how it is filled, how it slides in and out, how the
 * tab highlight and the horizontal scroll follow each other, and how a purchase ends in the result
 * popup. The screen moves in stages, first the vertical slide and then the scroll to the tab's
 * section, so the tests advance time by the screen's own constants before each check. ShopHome
 * gives the tests access to the parts and turns a section's place into a scroll position.
 */
#include "game/shop_ui/shop_screen.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/scroll_view.h"
#include "game/home/main_ui.h"
#include "game/shop_ui/popup_purchase_result.h"
#include "game/shop_ui/shop_item.h"
#include "tests/game/home/home_fixture.h"

namespace game {
namespace {

using testing::HomeBoot;

struct ShopHome {
  ShopHome() { boot.EnterHome(); }
  MainUI& home() { return *MainUI::Instance(boot.world); }
  ShopScreen& shop() { return *home().shopScreen; }
  engine::ScrollView& scroll() { return *shop().scrollRect; }
  float position() { return scroll().horizontalNormalizedPosition(); }
  // The position that shows a section at the viewport's left edge.
  float TargetOf(const engine::Ref<engine::RectTransform>& section) {
    // The normalized position runs from 0 to 1 over the distance the strip can travel, which is
    // its width less the viewport's. With a strip of 3000, a viewport of 1200 and a section at
    // 900, the result is 900 / 1800 = 0.5.
    const float strip = shop().content->rect().width;
    const float viewport = scroll().viewport()->rect().width;
    return section->transform().localPosition().x / (strip - viewport);
  }
  void Wait(double seconds) { boot.world.AdvanceRealTime(seconds); }

  HomeBoot boot;
};

TEST(ShopScreen, IsFilledWithTheActiveStoresPacksAndStartsOnTheOffersTab) {
  ShopHome h;
  ShopScreen& shop = h.shop();
  // The items below are already filled while the screen is still inactive.
  EXPECT_FALSE(shop.gameObject().activeSelf());
  ASSERT_EQ(shop.goldItems.size(), 6u);
  ASSERT_EQ(shop.gemItems.size(), 6u);
  EXPECT_EQ(shop.goldItems[0]->productId, "gold_pack_1");
  EXPECT_EQ(shop.gemItems[5]->productId, "gem_pack_6");
  EXPECT_EQ(shop.goldItems[1]->amountText->text(), "2200 Gold");
  EXPECT_EQ(shop.gemItems[0]->amountText->text(), "50 Gem");
  EXPECT_EQ(shop.gemItems[0]->priceText->text(), "59,000");
  EXPECT_EQ(shop.selectedTab(), ShopScreen::kOffersTab);
}

TEST(ShopScreen, OpensOnATabFromBelowThenScrollsToItsSection) {
  ShopHome h;
  ShopScreen& shop = h.shop();
  // Read before the first opening, since showing the screen moves it to its hidden position.
  const float restY = shop.transform().position().y;
  h.home().ShowShopScreen(ShopScreen::kGoldTab);
  EXPECT_TRUE(shop.gameObject().activeSelf());
  // No time has passed since the call, so the screen must stand at the start of its slide.
  EXPECT_FLOAT_EQ(shop.transform().position().y, ShopScreen::kHiddenY);
  h.Wait(ShopScreen::kSlideSeconds + 0.05);
  EXPECT_FLOAT_EQ(shop.transform().position().y, restY);
  // At the end of the slide it jumps to the strip's end and scrolls back to the gold packs.
  EXPECT_EQ(shop.selectedTab(), ShopScreen::kGoldTab);
  EXPECT_TRUE(shop.isScrollingByButton());
  // Just 0.05 s after the slide, the scroll coming back from the strip's end is still to the right
  // of its target.
  EXPECT_GT(h.position(), h.TargetOf(shop.goldSection));
  h.Wait(ShopScreen::kScrollSeconds);
  EXPECT_NEAR(h.position(), h.TargetOf(shop.goldSection), 1e-3);
  // The flag is checked a little after the strip has arrived, which leaves the end of the scroll
  // time to clear it.
  h.Wait(0.1);
  EXPECT_FALSE(shop.isScrollingByButton());

  // Open already: the tab switches without a slide.
  h.home().ShowShopScreen(ShopScreen::kGemTab);
  // Checked at once, before any time passes: a slide started by mistake would have moved the
  // screen away from its rest height.
  EXPECT_FLOAT_EQ(shop.transform().position().y, restY);
  EXPECT_EQ(shop.selectedTab(), ShopScreen::kGemTab);
  h.Wait(ShopScreen::kScrollSeconds + 0.1);
  EXPECT_NEAR(h.position(), h.TargetOf(shop.gemSection), 1e-3);
}

TEST(ShopScreen, AHandScrollMovesTheTabButNotDuringATabScroll) {
  ShopHome h;
  ShopScreen& shop = h.shop();
  h.home().ShowShopScreen(ShopScreen::kOffersTab);
  // The opening scroll has to be over, because hand scrolls do not move the highlight while it
  // runs.
  h.Wait(ShopScreen::kSlideSeconds + ShopScreen::kScrollSeconds + 0.2);
  ASSERT_FALSE(shop.isScrollingByButton());
  const float strip = shop.content->rect().width - h.scroll().viewport()->rect().width;
  // A section takes the highlight once its left edge comes within 30 % of the viewport's width
  // from the left side. With a viewport of 1000 and gold at 800, the switch is at offset 500, so
  // the test probes 495 and 505.
  const float margin = 0.3f * h.scroll().viewport()->rect().width;
  auto scrollTo = [&](float offset) { h.scroll().SetHorizontalNormalizedPosition(offset / strip); };
  const float gold = shop.goldSection->transform().localPosition().x;
  const float gem = shop.gemSection->transform().localPosition().x;
  scrollTo(gold - margin - 5);
  EXPECT_EQ(shop.selectedTab(), 0);
  scrollTo(gold - margin + 5);
  EXPECT_EQ(shop.selectedTab(), 1);
  scrollTo(gem - margin + 5);
  EXPECT_EQ(shop.selectedTab(), 2);

  shop.OnTabButtonClick(0);
  // The same offset selected tab 2 a moment ago. Now the click on tab 0 has started a scroll, and
  // the highlight must stay where the click put it.
  scrollTo(gem - margin + 5);
  EXPECT_EQ(shop.selectedTab(), 0) << "the tab-driven scroll owns the highlight";
}

TEST(ShopScreen, TheBackButtonSlidesItOut) {
  ShopHome h;
  const float restY = h.shop().transform().position().y;
  h.home().ShowShopScreen(ShopScreen::kGemTab);
  h.Wait(0.5);
  const auto clicks = h.boot.audio->effectsPlayed();
  h.boot.Tap(h.shop().backButton->gameObject());
  EXPECT_EQ(h.boot.audio->effectsPlayed(), clicks + 1);
  h.Wait(ShopScreen::kSlideSeconds + 0.05);
  EXPECT_FALSE(h.shop().gameObject().activeSelf());
  // Shown again halfway down: the slide-out's end does not close it, and it comes back up.
  h.home().ShowShopScreen(ShopScreen::kGoldTab);
  h.Wait(0.5);
  h.boot.Tap(h.shop().backButton->gameObject());
  // Half the slide leaves the screen on its way out and still active, so the next call meets a
  // running slide-out.
  h.Wait(ShopScreen::kSlideSeconds / 2);
  h.home().ShowShopScreen(ShopScreen::kGemTab);
  h.Wait(ShopScreen::kSlideSeconds + 0.05);
  // By now the interrupted slide-out would have ended too, so its closing step has had its chance
  // to hide the screen.
  EXPECT_TRUE(h.shop().gameObject().activeSelf());
  EXPECT_FLOAT_EQ(h.shop().transform().position().y, restY);
  EXPECT_EQ(h.shop().selectedTab(), ShopScreen::kGemTab);
}

TEST(ShopScreen, TappingAGemPackBuysItAndThePopupShowsWhatCame) {
  ShopHome h;
  h.home().ShowShopScreen(ShopScreen::kGemTab);
  h.Wait(ShopScreen::kSlideSeconds + ShopScreen::kScrollSeconds + 0.2);
  ShopItem& pack = *h.shop().gemItems[1];
  h.boot.Tap(pack.purchaseButton->gameObject());
  platform::FakeMyketBilling& myket = h.boot.stores.myket;
  ASSERT_EQ(myket.purchaseRequests, std::vector<std::string>{"gem_pack_2"});
  // Read after the request and before the success, so the difference below holds just what this
  // purchase brought.
  const std::int64_t gems = h.boot.data().gem();
  myket.SucceedPurchase({"gem_pack_2", "tok", "order", platform::MyketPurchaseState::Purchased});
  // The success by itself leads to a consume request, and the gems are checked once that is
  // confirmed.
  ASSERT_EQ(myket.consumeRequests, std::vector<std::string>{"gem_pack_2"});
  myket.ConfirmConsume({"gem_pack_2", "tok", "order", platform::MyketPurchaseState::Purchased});
  EXPECT_EQ(h.boot.data().gem() - gems, 110);
  PopupPurchaseResult& result = *h.home().popupPurchaseResult;
  EXPECT_TRUE(result.gameObject().activeSelf());
  EXPECT_TRUE(result.successPanel->activeSelf());
  // A gem pack gives one currency, so the result popup's second line stays hidden.
  EXPECT_FALSE(result.secondProduct->activeSelf());
  EXPECT_EQ(result.amountProduct->text(), "110");
  const UserData saved = h.boot.SavedPlayer();
  // The credit must be in the save as well as in memory. The save keeps two counters, and their
  // difference is the balance.
  EXPECT_EQ(saved.GemCollect - saved.GemConsume, h.boot.data().gem());

  h.Wait(0.6);
  h.boot.Tap(result.continueButton->gameObject());
  h.Wait(PopupPurchaseResult::kSlideSeconds + 0.05);
  EXPECT_FALSE(result.gameObject().activeSelf());

  // A failed purchase shows the failure panel.
  myket.FailPurchase("cancelled");
  // The popup was closed above, so the failure has to bring the same one back with its panels
  // swapped.
  EXPECT_TRUE(result.gameObject().activeSelf());
  EXPECT_TRUE(result.unSuccessPanel->activeSelf());
  EXPECT_FALSE(result.successPanel->activeSelf());
}

}  // namespace
}  // namespace game
