// The mini shop and the potion exchange at home and in battle, over the shipped catalogue.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/battle/game_manager.h"
#include "game/battle_ui/game_ui.h"
#include "game/battle_ui/loading_view.h"
#include "game/battle_ui/popup_revive_view.h"
#include "game/home/main_ui.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/scene_list.h"
#include "game/shop_ui/popup_exchange_potion.h"
#include "game/shop_ui/popup_mini_shop.h"
#include "game/shop_ui/popup_purchase_result.h"
#include "game/shop_ui/potion_item_view.h"
#include "game/shop_ui/shop_item.h"
#include "game/shop_ui/shop_screen.h"
#include "tests/game/home/home_fixture.h"

namespace game {
namespace {

using testing::HomeBoot;

const platform::MyketPurchase kGemPack{"gem_pack_1", "t1", "o1",
                                       platform::MyketPurchaseState::Purchased};

// Leaves out inactive items, so a test compares exactly the cards on display, in item order.
std::vector<std::string> ShownIds(const PopupMiniShop& mini) {
  std::vector<std::string> ids;
  for (const engine::Ref<ShopItem>& item : mini.shoptems) {
    if (item->gameObject().activeSelf()) ids.push_back(item->productId);
  }
  return ids;
}

// A player with `gems` gems, past the tutorials, at home.
struct HomeWithGems {
  explicit HomeWithGems(int gems) {
    UserData player = HomeBoot::PastTutorials(boot.NewPlayer());
    // The balance is collected minus consumed, so a zero GemConsume makes it exactly `gems`. The
    // save is written before EnterHome so that the home starts from it.
    player.GemCollect = gems;
    player.GemConsume = 0;
    boot.SavePlayer(player);
    boot.EnterHome();
  }
  MainUI& home() { return *MainUI::Instance(boot.world); }
  void Wait(double seconds) { boot.world.AdvanceRealTime(seconds); }
  HomeBoot boot;
};

TEST(PopupMiniShop, ShowsTheFirstSecondAndFourthPackOfTheCurrency) {
  HomeWithGems h(0);
  PopupMiniShop& mini = *h.home().popupMiniShop;
  h.home().ShowMiniShop(TypeCurrency::Gold);
  EXPECT_TRUE(mini.gameObject().activeSelf());
  EXPECT_EQ(mini.titleText->key(), "TITLE_ENOUGH_GOLD");
  EXPECT_EQ(ShownIds(mini),
            (std::vector<std::string>{"gold_pack_1", "gold_pack_2", "gold_pack_4"}));
  // Index 2 is the third card, which holds the fourth pack.
  EXPECT_EQ(mini.shoptems[2]->amountText->text(), "X 13,000");
  // Called again without closing the popup: the title and the same cards must switch from gold to
  // gems.
  h.home().ShowMiniShop(TypeCurrency::Gem);
  EXPECT_EQ(mini.titleText->key(), "TITLE_ENOUGH_GEM");
  EXPECT_EQ(ShownIds(mini), (std::vector<std::string>{"gem_pack_1", "gem_pack_2", "gem_pack_4"}));
}

TEST(PopupMiniShop, ItsShopButtonClosesTheExchangeAndOpensTheCurrencysTab) {
  // Each currency gets a fresh home, so the popups and tab left by one round cannot satisfy the
  // checks of the next.
  for (const TypeCurrency currency : {TypeCurrency::Gem, TypeCurrency::Gold}) {
    HomeWithGems h(0);
    h.home().ShowExchangePotion();
    h.Wait(0.4);
    PopupExchangePotion& exchange = *h.home().popupExchangePotion;
    ASSERT_TRUE(exchange.gameObject().activeSelf());
    h.home().ShowMiniShop(currency);
    h.Wait(0.4);
    // Two popups are open at this point, the exchange and the mini shop over it. One tap has to
    // close both before the shop screen is of use.
    h.boot.Tap(h.home().popupMiniShop->openShopButton->gameObject());
    h.Wait(0.4);
    EXPECT_FALSE(exchange.gameObject().activeSelf());
    EXPECT_FALSE(h.home().popupMiniShop->gameObject().activeSelf());
    ShopScreen& shop = *h.home().shopScreen;
    EXPECT_TRUE(shop.gameObject().activeSelf());
    EXPECT_EQ(shop.selectedTab(),
              currency == TypeCurrency::Gem ? ShopScreen::kGemTab : ShopScreen::kGoldTab);
  }
}

TEST(PopupExchangePotion, PricesFollowTheGemBalanceWhileOpenAndShortGemsOpenTheMiniShop) {
  HomeWithGems h(10);
  PopupExchangePotion& exchange = *h.home().popupExchangePotion;
  h.home().ShowExchangePotion();
  h.Wait(0.4);
  ASSERT_FALSE(exchange.potionItems.empty());
  PotionItemView& item = *exchange.potionItems[0];
  const int price = item.potionItemData().ExchangeGemPrice;
  // These bounds keep the scenario valid when the catalogue changes: the price must be out of
  // reach at 10 gems, yet within reach at 60, which is 10 plus the 50 of gem_pack_1.
  ASSERT_GT(price, 10) << "the shipped first offer costs more than 10 gems";
  ASSERT_LE(price, 60);
  EXPECT_EQ(item.priceGem->color(), PotionItemView::kShortColor);
  // The balance is too low, so the tap leads to the gem mini shop instead of an exchange.
  h.boot.Tap(item.exchangeButton->gameObject());
  PopupMiniShop& mini = *h.home().popupMiniShop;
  EXPECT_TRUE(mini.gameObject().activeSelf());
  EXPECT_EQ(mini.typeCurrency(), TypeCurrency::Gem);

  // Bought there, the gems turn the open popup's price white.
  h.boot.Tap(mini.shoptems[0]->purchaseButton->gameObject());
  // A purchase takes two steps: the store reports success, then confirms that the product was
  // consumed. The balance is read after both.
  h.boot.stores.myket.SucceedPurchase(kGemPack);
  h.boot.stores.myket.ConfirmConsume(kGemPack);
  EXPECT_EQ(h.boot.data().gem(), 60);
  // The exchange popup was neither closed nor reopened, so its price label must have followed the
  // balance by itself.
  EXPECT_EQ(item.priceGem->color(), engine::Color::White());
}

TEST(GameUI, AReviveShortOfGemsOpensTheMiniShopWhoseBuyShowsOverTheBattle) {
  HomeBoot boot;
  UserData player = boot.NewPlayer();
  // Collected equal to consumed gives a balance of 0, so the player cannot pay for a revive.
  player.GemCollect = player.GemConsume;
  boot.SavePlayer(player);
  boot.Start();
  boot.data().SetCurrentNameLevel("1", false);
  boot.world.LoadScene(kGameScene);
  GameManager* manager = nullptr;
  // The manager may be null during the first steps, so the condition looks it up again each time
  // and tests it before touching the loading view. If the loading does not finish, the assertion
  // stops the test before the pointer is used.
  ASSERT_TRUE(boot.world.StepUntil([&] {
    manager = GameManager::Instance(boot.world);
    return manager != nullptr && manager->loadingView && manager->loadingView->finished();
  }));
  boot.Tap(manager->loadingView->gameObject());  // the loading screen's tap to start
  boot.world.AdvanceRealTime(1.5);
  GameUI& ui = *manager->gameUI;
  ui.ShowRevivePopup();
  boot.world.AdvanceRealTime(0.6);
  boot.Tap(ui.popupRevive->reviveButton->gameObject());
  PopupMiniShop& mini = *ui.popupMiniShop;
  ASSERT_TRUE(mini.gameObject().activeSelf());
  EXPECT_EQ(mini.typeCurrency(), TypeCurrency::Gem);
  EXPECT_FALSE(mini.openShopButton) << "there is no shop screen in battle";

  boot.world.AdvanceRealTime(0.4);
  boot.Tap(mini.shoptems[0]->purchaseButton->gameObject());
  // Comparing the whole list proves that one tap sent one request, for the first card's product.
  ASSERT_EQ(boot.stores.myket.purchaseRequests, std::vector<std::string>{"gem_pack_1"});
  boot.stores.myket.SucceedPurchase(kGemPack);
  boot.stores.myket.ConfirmConsume(kGemPack);
  // The player started from 0, so the balance is just the pack's 50 gems.
  EXPECT_EQ(boot.data().gem(), 50);
  PopupPurchaseResult& result = *ui.popupPurchaseResult;
  EXPECT_TRUE(result.gameObject().activeSelf());
  EXPECT_EQ(result.amountProduct->text(), "50");
  EXPECT_TRUE(ui.popupRevive->gameObject().activeSelf()) << "the revive still waits below";
}

}  // namespace
}  // namespace game
