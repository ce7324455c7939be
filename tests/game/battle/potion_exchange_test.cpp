/*
 * Exercises the popup that trades gems for potions, over the shipped scene and configuration.
 * ExchangeBattle saves a player with a chosen balance to fake storage, boots the battle from it,
 * gets past the loading screen and then drives the popup through the hub and real taps. The tests
 * watch who owns the stopped time, whether the popup still follows the gem balance, and what
 * reaches the save. The slide runs on real time, so Open and Close advance real time to let it
 * finish even while the battle stands still.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/locale/localization.h"
#include "engine/physics/physics2d.h"
#include "engine/render/render_system.h"
#include "engine/testing/test_world.h"
#include "engine/testing/ui_driver.h"
#include "engine/text/text_renderer.h"
#include "engine/ui/ui_system.h"
#include "game/battle/game_manager.h"
#include "game/battle_ui/game_ui.h"
#include "game/battle_ui/loading_view.h"
#include "game/battle_ui/popup_exchange_potion_game_ui.h"
#include "game/data/app_data.h"
#include "game/data/config/load_game_config.h"
#include "game/data/player/new_player.h"
#include "game/data/save/save_system.h"
#include "game/scenes/game_scene.h"
#include "game/shop_ui/potion_item_view.h"
#include "platform/clock/fake_clock.h"
#include "platform/storage/fake_storage.h"
#include "tests/game/battle/battle_fixture.h"

namespace game {
namespace {

constexpr engine::Vec2 kScreen{1280.0f, 720.0f};

// Stands first among the scene's hubs, so the data store's "gems are short" reaches it.
class ShopSpy : public GameUI {
 public:
  // Records the request in place of opening a shop, so a test can tell that it was made and for
  // which currency.
  void ShowMiniShop(TypeCurrency currency) override { miniShops.push_back(currency); }
  std::vector<TypeCurrency> miniShops;
};

// The shipped "Game" scene and configuration (offers: 10 potions for 20 gems, 25 for 45, 60
// for 100) over a player with `gems` gems and no potions, started past the loading tap, with
// a player who presses through the real input and interface modules.
struct ExchangeBattle {
  explicit ExchangeBattle(int gems, const std::function<void(GameConfig&)>& editConfig = {},
                          bool draw = false) {
    GameConfigResult loaded =
        LoadGameConfig(std::filesystem::path(GATEHOLD_SOURCE_DIR) / "assets" / "config");
    EXPECT_TRUE(loaded.config.has_value());
    config = std::move(*loaded.config);
    // The edit comes before CreateNewPlayer, which builds the player from the same configuration.
    if (editConfig) editConfig(config);
    UserData player = CreateNewPlayer(config);
    // The balance is what was collected minus what was consumed, so with consumption at 0 the
    // player holds exactly `gems`. Spending raises GemConsume.
    player.GemCollect = gems;
    player.GemConsume = 0;
    player.PotionCollect = 0;
    player.PotionConsume = 0;
    // A level won: the consumables bag is open, so the first wave plays no unlock.
    player.starLevels = {3};
    // The player has to be in storage before LoadBattle below, because the battle takes its
    // balances from there.
    SaveSystem(storage).SaveData(player);
    input = &world.AddSystem(std::make_unique<engine::Input>());
    world.AddSystem(std::make_unique<engine::Physics2D>(world));
    if (draw) {
      // Where no headless renderer can be made, `render` stays null and the picture test skips
      // itself.
      if (auto headless = engine::RenderSystem::CreateHeadless(static_cast<int>(kScreen.x),
                                                               static_cast<int>(kScreen.y))) {
        render = &world.AddSystem(std::move(headless));
        std::string error;
        if (auto text = engine::TextRenderer::Create(error)) world.AddSystem(std::move(text));
      }
    }
    world.AddSystem(std::make_unique<engine::UiSystem>()).SetScreenSize(kScreen);
    std::string error;
    auto table = engine::Localization::Load(
        std::string(GATEHOLD_SOURCE_DIR "/") + std::string(engine::Localization::kTablePath),
        error);
    EXPECT_NE(table, nullptr) << error;
    if (table) strings = &world.AddSystem(std::move(table));
    // The callback builds the scene. Creating the spy before BuildGameScene is what puts it first
    // among the hubs.
    data = &testing::LoadBattle(world, config, storage, clock, "1", false, nullptr,
                                [this](engine::World& w) {
                                  spy = &w.CreateObject("ShopSpy").AddComponent<ShopSpy>();
                                  BuildGameScene(w);
                                });
    manager = GameManager::Instance(world);
    // The limit of 600 makes a loading view that does not finish fail here instead of hanging the
    // test.
    EXPECT_TRUE(world.StepUntil([&] { return manager->loadingView->finished(); }, 600));
    Tap(kScreen / 2.0f);  // the loading screen's tap
    popup = manager->gameUI->popupExchangePotion.get();
  }

  void Tap(engine::Vec2 screen) {
    input->Tap(screen);
    // Two frames let the input and interface modules take both the press and the release before
    // the test goes on.
    world.StepFrames(2);
  }
  void Press(const engine::Ref<engine::Button>& button) {
    Tap(engine::testing::UiDriver::CentreOf(button->gameObject()));
  }
  // Opened through the hub, as a consumable short of potions will; waits for the slide.
  void Open() {
    manager->gameUI->ShowPopupExchangePotion();
    // The extra 0.05 s carries the panel past the end of its slide, so a button's centre no longer
    // moves between working it out and tapping it.
    world.AdvanceRealTime(PopupExchangePotionGameUI::kSlideSeconds + 0.05);
  }
  void Close() {
    Press(popup->closeButton);
    world.AdvanceRealTime(PopupExchangePotionGameUI::kSlideSeconds + 0.05);
  }
  PotionItemView& Item(std::size_t i) { return *popup->potionItems[i]; }
  engine::Color PriceColour(std::size_t i) { return Item(i).priceGem->color(); }
  float Scale() { return world.time().timeScale(); }
  bool Shown() const { return popup->gameObject().activeSelf(); }
  // Reads through a new SaveSystem, so it shows what was written to storage and not the balance
  // held in memory.
  UserData Saved() { return SaveSystem(storage).LoadData(config); }

  // Members are destroyed in reverse order, so config, storage and clock, declared before the
  // world, outlive the systems and objects that were given them.
  GameConfig config;
  platform::FakeStorage storage;
  platform::FakeClock clock;
  engine::testing::TestWorld world;
  engine::Input* input = nullptr;
  engine::RenderSystem* render = nullptr;
  engine::Localization* strings = nullptr;
  AppData* data = nullptr;
  ShopSpy* spy = nullptr;
  GameManager* manager = nullptr;
  PopupExchangePotionGameUI* popup = nullptr;
};

TEST(PopupExchangePotionGameUI, OpenedWhileRunningPausesAndItsCloseResumesAtTheChosenSpeed) {
  // The run at speed 2 shows that closing restores the chosen speed and does not simply set 1.
  for (float speed : {1.0f, 2.0f}) {
    SCOPED_TRACE(speed);
    ExchangeBattle b(50);
    b.manager->StartRunWave();
    b.manager->SetTimeScale(speed);
    // Called directly and not through Open(), which would advance past the slide's starting
    // position checked below.
    b.manager->gameUI->ShowPopupExchangePotion();
    EXPECT_TRUE(b.Shown());
    EXPECT_EQ(b.Scale(), 0.0f);
    // pause() is true when the popup itself stopped the time and so has to start it again on
    // closing.
    EXPECT_TRUE(b.popup->pause());
    // It starts at minus the screen height, at its resting x.
    EXPECT_NEAR(b.popup->popup->transform().position().y, -kScreen.y, 0.5f);
    b.world.AdvanceRealTime(PopupExchangePotionGameUI::kSlideSeconds + 0.05);
    EXPECT_NEAR(b.popup->popup->transform().position().y, kScreen.y / 2.0f, 0.5f);
    EXPECT_NEAR(b.popup->popup->transform().position().x, kScreen.x / 2.0f, 0.5f);

    b.Close();
    EXPECT_FALSE(b.Shown());
    EXPECT_EQ(b.Scale(), speed);
    EXPECT_FALSE(b.popup->pause());
  }
}

TEST(PopupExchangePotionGameUI, OpenedWhilePausedNeitherPausesNorResumes) {
  ExchangeBattle b(50);
  b.manager->StartRunWave();
  b.manager->SetTimeScale(2.0f);
  // SetPause(false) is the call that stops time here. The popup then finds a scale of 0, leaves
  // its own pause() false and owes no resume.
  b.manager->SetPause(false);
  b.Open();
  EXPECT_TRUE(b.Shown());
  EXPECT_FALSE(b.popup->pause());
  b.Close();
  EXPECT_FALSE(b.Shown());
  EXPECT_EQ(b.Scale(), 0.0f) << "time stays with whoever stopped it";
}

TEST(PopupExchangePotionGameUI, ShownTwiceStillResumesOnceAndFollowsTheBalanceOnce) {
  ExchangeBattle b(50);
  b.manager->StartRunWave();
  b.manager->SetTimeScale(2.0f);
  b.Open();
  // If the second show decided afresh whether it had stopped the time, it would see a scale of 0
  // and forget the resume it owes.
  b.manager->gameUI->ShowPopupExchangePotion();  // time already stopped by the first
  EXPECT_TRUE(b.popup->pause());
  b.world.AdvanceRealTime(0.5);
  b.Close();
  EXPECT_FALSE(b.Shown());
  EXPECT_EQ(b.Scale(), 2.0f);
  EXPECT_FALSE(b.popup->followsBalance());
  b.data->AddGem(-40);  // 10 gems: every price would turn red if a handler were left behind
  EXPECT_EQ(b.PriceColour(0), engine::Color::White());
  EXPECT_EQ(b.popup->gemText->text(), "50");
}

TEST(PopupExchangePotionGameUI, ReopenedWhileSlidingOutStaysOpenAndOwesItsPause) {
  ExchangeBattle b(50);
  b.manager->StartRunWave();
  b.Open();
  // Press steps just two frames, so the slide-out is still under way when the popup is shown
  // again.
  b.Press(b.popup->closeButton);  // sliding out
  b.manager->gameUI->ShowPopupExchangePotion();
  b.world.AdvanceRealTime(1.0);
  EXPECT_TRUE(b.Shown()) << "the slide-out's end does not close the reopened popup";
  EXPECT_EQ(b.Scale(), 0.0f);
  EXPECT_TRUE(b.popup->followsBalance());
  b.Close();
  EXPECT_EQ(b.Scale(), 1.0f);
}

TEST(PopupExchangePotionGameUI, ThePriceFollowsTheGemBalanceOnlyWhileOpen) {
  // 40 gems cover the first offer at 20 but not the second at 45, so the two prices start in
  // different colours.
  ExchangeBattle b(40);
  b.Open();
  EXPECT_EQ(b.Item(0).priceGem->text(), "20");
  EXPECT_EQ(b.Item(0).countPotion->text(), "X 10");
  EXPECT_EQ(b.Item(2).priceGem->text(), "100");
  EXPECT_EQ(b.Item(2).countPotion->text(), "X 60");
  EXPECT_EQ(b.popup->gemText->text(), "40");
  EXPECT_EQ(b.popup->potionText->text(), "0");
  EXPECT_EQ(b.PriceColour(0), engine::Color::White());
  EXPECT_EQ(b.PriceColour(1), PotionItemView::kShortColor);

  b.data->AddGem(50);  // 90, as after a gem purchase
  EXPECT_EQ(b.PriceColour(1), engine::Color::White());
  EXPECT_EQ(b.PriceColour(2), PotionItemView::kShortColor);
  EXPECT_EQ(b.popup->gemText->text(), "90");

  b.Close();
  // The store now holds 10 gems, while the closed popup keeps its last text of 90 until it is
  // opened again.
  b.data->AddGem(-80);
  EXPECT_EQ(b.PriceColour(1), engine::Color::White()) << "closed: no longer following";
  EXPECT_EQ(b.popup->gemText->text(), "90");
  b.Open();
  EXPECT_EQ(b.PriceColour(0), PotionItemView::kShortColor) << "reopened: refreshed at once";
  EXPECT_EQ(b.popup->gemText->text(), "10");
}

TEST(PopupExchangePotionGameUI, AnExchangeWithEnoughGemsCreditsPotionsAndIsSaved) {
  ExchangeBattle b(50);
  b.Open();
  // 50 - 20 leaves 30 gems, which no longer cover the second offer at 45, so its price must change
  // colour without a reopen.
  b.Press(b.Item(0).exchangeButton);
  UserData saved = b.Saved();
  EXPECT_EQ(saved.GemConsume, 20);
  EXPECT_EQ(saved.PotionCollect, 10);
  EXPECT_EQ(b.popup->gemText->text(), "30");
  EXPECT_EQ(b.popup->potionText->text(), "10");
  EXPECT_EQ(b.PriceColour(1), PotionItemView::kShortColor);
  EXPECT_TRUE(b.spy->miniShops.empty());
  EXPECT_TRUE(b.Shown()) << "the popup stays for another exchange";
}

TEST(PopupExchangePotionGameUI, TooFewGemsAsksForTheGemShopAndChargesNothing) {
  // One gem less than the cheapest offer costs.
  ExchangeBattle b(19);
  b.Open();
  // Taken after opening, so an equal count later means that the refused press itself wrote
  // nothing.
  const int writes = b.storage.replaceCount();
  b.Press(b.Item(0).exchangeButton);
  EXPECT_EQ(b.spy->miniShops, std::vector<TypeCurrency>{TypeCurrency::Gem});
  EXPECT_EQ(b.storage.replaceCount(), writes);
  EXPECT_EQ(b.data->gem(), 19);
  EXPECT_EQ(b.data->potion(), 0);
  EXPECT_TRUE(b.Shown());
}

TEST(PopupExchangePotionGameUI, APopupSlidingOutTakesNoPresses) {
  ExchangeBattle b(50);
  b.manager->StartRunWave();
  b.Open();
  // Short frames, so the panel barely moves between a press and its release.
  b.world.SetFrameDelta(0.0005);
  b.Press(b.popup->closeButton);
  // popup->shown() turns false once the close is taken, while the object stays active until the
  // slide ends. The fixture's Shown() reads the object, so the two differ during the slide.
  ASSERT_FALSE(b.popup->shown());
  b.Press(b.Item(0).exchangeButton);
  b.Press(b.popup->closeButton);
  EXPECT_EQ(b.data->gem(), 50) << "nothing bought on the way out";
  const AudioManager& audio = *AudioManager::Instance(b.world);
  EXPECT_EQ(b.world.GetSystem<engine::AudioSystem>()->effectsPlayed(audio.backClick), 1u)
      << "one back sound, for the one close taken";
  b.world.AdvanceRealTime(0.5);
  EXPECT_FALSE(b.Shown());
  EXPECT_EQ(b.Scale(), 1.0f);
}

TEST(PopupExchangePotionGameUI, SlotsBeyondTheOffersStayHidden) {
  // Cutting the offers to two leaves the third slot without one: it must be inactive and hold no
  // data.
  ExchangeBattle b(50, [](GameConfig& config) { config.pottionDate.PottionItems.resize(2); });
  b.Open();
  EXPECT_TRUE(b.Item(1).gameObject().activeSelf());
  EXPECT_FALSE(b.Item(2).gameObject().activeSelf());
  EXPECT_FALSE(b.Item(2).hasData());
}

TEST(PopupExchangePotionGameUI, TheTitleFollowsTheLanguage) {
  ExchangeBattle b(50);
  ASSERT_NE(b.strings, nullptr);
  b.Open();
  engine::GameObject* title =
      b.world.FindPath("PotionExchangeCanvas/PopupExchangePotion/Popup/Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetComponent<engine::Label>()->text(), "Potions");
  // The popup stays open across the change, so the label has to take the new text without being
  // shown again.
  b.strings->SelectLocale("de");
  EXPECT_EQ(title->GetComponent<engine::Label>()->text(), "Tränke");
}

// A picture for people: the exchange open over a paused battle, the dearest offer short.
TEST(PopupExchangePotionGameUI, PictureOfTheOpenExchange) {
  // 60 gems cover the offers at 20 and 45 but not the one at 100, so the picture holds both price
  // colours.
  ExchangeBattle b(60, {}, true);
  if (b.render == nullptr) GTEST_SKIP() << "no headless renderer";
  b.Open();
  // The loading screen's clouds part on real time, so they go while the exchange holds the game.
  EXPECT_TRUE(
      b.world.StepUntil([&] { return !b.manager->loadingView->gameObject().activeSelf(); }, 600));
  std::string error;
  EXPECT_TRUE(b.render->SaveScreenshot(b.world, "potion_exchange_headless.png", &error)) << error;
}

}  // namespace
}  // namespace game
