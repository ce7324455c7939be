// The offer popup and the shop's offers section over the shipped catalogue, at home.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/home/main_ui.h"
#include "game/services/purchase_grant.h"
#include "game/shop_ui/offer_pack_item.h"
#include "game/shop_ui/offer_pack_ui.h"
#include "game/shop_ui/popup_offer_pack.h"
#include "game/shop_ui/popup_purchase_result.h"
#include "game/shop_ui/shop_screen.h"
#include "platform/clock/ticks.h"
#include "tests/game/home/home_fixture.h"

namespace game {
namespace {

using testing::HomeBoot;

// One minute in clock ticks, the unit in which startOfferPackTime is stored.
constexpr std::int64_t kMinute = 60 * platform::kTicksPerSecond;

// A player past the home tutorial's second block whose starter offer (48 h) began 47 h 30 min
// ago, with the offer popup dismissed before, so the home shows the offer once.
struct OfferHome {
  // `edit` runs after the defaults are set and before the save, so a test can override or shift
  // any of them and the home still loads the result.
  explicit OfferHome(const std::function<void(UserData&)>& edit = {}) {
    UserData player = boot.NewPlayer();
    player.levelTutorial = 2;
    player.isCancelOfferPackPopup = true;
    // 47 * 60 + 30 is 2850 minutes. Out of the 48 h period that leaves 30 minutes, which the timer
    // test reads as "00h 30m".
    player.startOfferPackTime = boot.clock.UtcNowTicks() - (47 * 60 + 30) * kMinute;
    if (edit) edit(player);
    boot.SavePlayer(player);
    boot.EnterHome();
  }
  MainUI& home() { return *MainUI::Instance(boot.world); }
  PopupOfferPack& popup() { return *home().popupOfferPack; }
  OfferPackUI& section() { return *home().shopScreen->offerPackUI; }
  void Wait(double seconds) { boot.world.AdvanceRealTime(seconds); }

  HomeBoot boot;
};

TEST(PopupOfferPack, OneOfferShowsAloneWithItsTitleDiscountAndTimeLeft) {
  OfferHome h;
  PopupOfferPack& popup = h.popup();
  ASSERT_TRUE(popup.gameObject().activeSelf()) << "the once-per-run offer popup";
  // The popup has two layouts, one for a lone offer and one for several, and just one of them may
  // be active.
  EXPECT_TRUE(popup.singleItemParent->activeSelf());
  EXPECT_FALSE(popup.multiItemParent->activeSelf());
  OfferPackItem& item = *popup.singleOfferPack;
  EXPECT_EQ(item.productId(), "offer_starter_1");
  EXPECT_EQ(item.titleOfferPack->key(), "offer_starter_1");
  // The key names the phrase and the text is the phrase with its number filled in, so both are
  // checked.
  EXPECT_EQ(item.discountText->key(), "VALUE_DISCOUNT");
  EXPECT_EQ(item.discountText->text(), "70% OFF");
  EXPECT_EQ(item.timer->text(), "00h 30m");
  // Counted down once a minute of real time.
  h.boot.clock.AdvanceMilliseconds(20 * 60 * 1000);
  h.Wait(OfferPackItem::kRefreshSeconds + 0.1);
  EXPECT_EQ(item.timer->text(), "00h 10m");
  EXPECT_TRUE(item.counting());
}

TEST(PopupOfferPack, ClosingItStoresTheDismissalAndTheShopThenShowsTheOffers) {
  OfferHome h([](UserData& player) { player.isCancelOfferPackPopup = true; });
  ASSERT_TRUE(h.popup().gameObject().activeSelf());
  h.Wait(0.4);
  // Other sounds may have played already, so the check is on the difference made by this tap.
  const auto sounds = h.boot.audio->effectsPlayed();
  h.boot.Tap(h.popup().closeButton->gameObject());
  EXPECT_EQ(h.boot.audio->effectsPlayed(), sounds + 1);
  // Read right after the tap: the dismissal has to be in the save before the popup has slid away.
  EXPECT_TRUE(h.boot.SavedPlayer().isCancelOfferPackPopup);
  h.Wait(PopupOfferPack::kSlideSeconds + 0.05);
  EXPECT_FALSE(h.popup().gameObject().activeSelf());

  h.home().ShowShopScreen(ShopScreen::kOffersTab);
  h.Wait(0.3);
  EXPECT_TRUE(h.section().parentOfferPack->activeSelf());
  EXPECT_FALSE(h.section().offerPackComingSoon->activeSelf());
  EXPECT_TRUE(h.section().offerPackSingle->gameObject().activeSelf());
}

TEST(OfferPackUI, ShowsThePlaceholderWhileOffersMayNotShow) {
  // The first offer period starts here, which also clears the dismissal.
  OfferHome h([](UserData& player) {
    player.startOfferPackTime = 0;
    player.isCancelOfferPackPopup = true;
  });
  EXPECT_FALSE(h.popup().gameObject().activeSelf());
  h.home().ShowShopScreen(ShopScreen::kOffersTab);
  h.Wait(0.3);
  EXPECT_FALSE(h.section().parentOfferPack->activeSelf());
  EXPECT_TRUE(h.section().offerPackComingSoon->activeSelf());
  // One offer is in the data even now, so the placeholder appears because offers may not show yet,
  // not because there are none.
  EXPECT_EQ(h.section().offerPackDatas().size(), 1u);
}

TEST(OfferPackUI, SeveralOffersFillTheirItemsAndTheRestStayHidden) {
  // A Fish at offer level 2: the Small stage's second pack beside the Medium stage's first.
  OfferHome h([](UserData& player) {
    player.BuyerType = BuyerType::Fish;
    player.offerPackLevel = 2;
    // Subtracting a negative adds 47 h to a start that lay 47 h 30 min back, which leaves it 30
    // minutes ago. This edit works because the default start was set before it ran.
    player.startOfferPackTime -= -47 * 60 * kMinute;  // 30 minutes into the 24 h period
  });
  PopupOfferPack& popup = h.popup();
  ASSERT_TRUE(popup.gameObject().activeSelf());
  EXPECT_TRUE(popup.multiItemParent->activeSelf());
  // There are three items for two offers, so the last one must be switched off rather than show an
  // empty card.
  ASSERT_EQ(popup.offerPacks.size(), 3u);
  EXPECT_EQ(popup.offerPacks[0]->productId(), "offer_small_2");
  EXPECT_EQ(popup.offerPacks[1]->productId(), "offer_medium_1");
  EXPECT_TRUE(popup.offerPacks[1]->gameObject().activeSelf());
  EXPECT_FALSE(popup.offerPacks[2]->gameObject().activeSelf());
}

TEST(PopupOfferPack, BuyingTheOfferCreditsBothCurrenciesAndClosesIt) {
  OfferHome h;
  // The new player's balances are not assumed to be zero, so the credit is measured as a
  // difference.
  const std::int64_t gems = h.boot.data().gem();
  const std::int64_t gold = h.boot.data().coin();
  h.Wait(0.4);
  h.boot.Tap(h.popup().singleOfferPack->buyButton->gameObject());
  platform::FakeMyketBilling& myket = h.boot.stores.myket;
  ASSERT_EQ(myket.purchaseRequests, std::vector<std::string>{"offer_starter_1"});
  const platform::MyketPurchase bought{"offer_starter_1", "t", "o",
                                       platform::MyketPurchaseState::Purchased};
  myket.SucceedPurchase(bought);
  myket.ConfirmConsume(bought);
  // The expected amounts come from the catalogue, so the test holds when the pack's contents are
  // retuned.
  const OfferPackData* pack = FindOfferPack(ActiveCatalogue(h.boot.world), "offer_starter_1");
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(h.boot.data().gem() - gems, pack->AmountGem);
  EXPECT_EQ(h.boot.data().coin() - gold, pack->AmountGold);
  PopupPurchaseResult& result = *h.home().popupPurchaseResult;
  EXPECT_TRUE(result.gameObject().activeSelf());
  // The second line of the result popup is for packs that give both gems and gold.
  EXPECT_TRUE(result.secondProduct->activeSelf());
  // No time has passed since the confirmation, so this asks for the popup's own shown state and
  // not whether its object is already inactive.
  EXPECT_FALSE(h.popup().shown());
  EXPECT_TRUE(h.boot.SavedPlayer().isCancelOfferPackPopup);
}

}  // namespace
}  // namespace game
