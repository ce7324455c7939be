// The consumables in the shipped battle: what a press takes and leaves, the start delay at each
// speed, the three effects, and the price step the items share and the checkpoint keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/battle/enemy_manager.h"
#include "game/battle/tower_manager.h"
#include "game/battle/wave_manager.h"
#include "game/battle_ui/source_bar_ui.h"
#include "game/services/analytics_manager.h"
#include "platform/analytics/fake_game_analytics.h"
#include "tests/game/battle/consumable_fixture.h"

namespace game {
namespace {

using testing::ConsumableBattle;
using testing::Veteran;
constexpr auto kShrink = ConsumableAbilityType::Shirinker;
constexpr auto kTurret = ConsumableAbilityType::BoostTurret;
constexpr auto kMoney = ConsumableAbilityType::BoostMoney;

// The game-events client of the analytics manager while the test runs.
struct Analytics {
  // The manager is given the address of a member, so this object must stay in place while it is
  // installed.
  Analytics() { AnalyticsManager::UseClients(&events, nullptr); }
  // The destructor body runs before the members are destroyed, so the client is detached while it
  // still exists.
  ~Analytics() { AnalyticsManager::UseClients(nullptr, nullptr); }
  // A copy would detach the client on its own destruction, while the original still relies on it.
  Analytics(const Analytics&) = delete;
  Analytics& operator=(const Analytics&) = delete;
  // Returns the ids in the order they were recorded, leaving out events of other kinds and design
  // events of other features.
  std::vector<std::string> Uses() const {
    std::vector<std::string> uses;
    for (const platform::GameEvent& event : events.events) {
      if (const auto* design = std::get_if<platform::DesignEvent>(&event);
          design != nullptr && design->eventId.starts_with("ConsumableAbility:")) {
        uses.push_back(design->eventId);
      }
    }
    return uses;
  }
  platform::FakeGameAnalytics events;
};

// Builds an edit of the game configuration that replaces the price list of each kind. The lists
// are captured by value, because the returned function runs after these parameters are gone.
std::function<void(GameConfig&)> Prices(std::vector<int> shrink, std::vector<int> turret,
                                        std::vector<int> money) {
  return [=](GameConfig& config) {
    for (ConsumableAbilityData& record : config.consumableAbilities.Abilities) {
      switch (record.ConsumableAbilityType) {
        case kShrink:
          record.Prices = shrink;
          break;
        case kTurret:
          record.Prices = turret;
          break;
        case kMoney:
          record.Prices = money;
          break;
      }
    }
  };
}

// Game seconds from now until `item`'s effect starts.
double SecondsUntilEffect(ConsumableBattle& b, BaseConsumableAbility& item) {
  const double start = b.world.time().time();
  // Gives up after 3000 steps and marks the test as failed; the time returned is then merely how
  // long it waited.
  EXPECT_TRUE(b.world.StepUntil([&] { return item.isActive(); }, 3000));
  return b.world.time().time() - start;
}

TEST(BaseConsumableAbility, APressPaysStepsAndLocksOrOpensTheExchangeWhenShort) {
  struct Case {
    const char* name;
    std::int64_t potions;
    // The price step set on the three items before the press: 0 charges 2, 1 charges 4, 2 charges
    // 8.
    int step;
    bool free;
    // The effect is already running when the measured press comes.
    bool running;
    std::int64_t spent;
    int stepAfter;
    int analytics;
    bool exchange;
    // True when the button is disabled and the bag's lockout is active; either one alone does not
    // count.
    bool locked;
  };
  // Prices [2, 4, 8]: 2, 4, 8, then 8 again.
  const Case cases[] = {
      {"first paid use", 20, 0, false, false, 2, 1, 1, false, true},
      {"second", 20, 1, false, false, 4, 2, 1, false, true},
      {"third", 20, 2, false, false, 8, 2, 1, false, true},
      {"the last price repeats", 8, 2, false, false, 8, 2, 1, false, true},
      {"a free use below the price", 1, 1, true, false, 0, 1, 1, false, true},
      {"short of potions", 3, 1, false, false, 0, 1, 0, true, false},
      {"while running", 20, 0, false, true, 0, 1, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConsumableBattle b(Veteran(c.potions,
                               [&c](UserData& player) {
                                 if (c.free) player.freeConsumableAbilities = {kShrink};
                               }),
                       Prices({2, 4, 8}, {2, 4, 8}, {2, 4, 8}));
    b.StartFirstWave();
    BaseConsumableAbility& item = b.Item(kShrink);
    b.bag().SetPriceIndexItems({c.step, c.step, c.step});
    if (c.running) {
      // This press happens before the potions are read and the analytics client is installed, so
      // its cost and its event are not counted. It does raise the step from 0 to 1, which is why
      // that case expects 1 afterwards with nothing spent.
      item.Press();
      b.world.StepUntil([&] { return item.isActive(); }, 600);
      ASSERT_TRUE(item.isActive());
    }
    Analytics analytics;
    const std::int64_t before = b.Potions();
    // Read before the press, which removes the free use from the player's data.
    const bool freeHeld = b.data->HasFreeConsumableAbility(kShrink);
    item.Press();
    EXPECT_EQ(before - b.Potions(), c.spent);
    // A free use leaves the step where it was, so it does not make the next paid one dearer.
    EXPECT_EQ(item.PriceIndex(), c.stepAfter);
    EXPECT_EQ(static_cast<int>(analytics.Uses().size()), c.analytics);
    EXPECT_EQ(b.exchange().shown(), c.exchange);
    EXPECT_EQ(!item.button->interactable() && b.bag().activeDuration(), c.locked);
    if (freeHeld && c.analytics == 1) {
      EXPECT_FALSE(b.data->HasFreeConsumableAbility(kShrink)) << "the free use is spent";
      EXPECT_EQ(b.SavedPlayer().freeConsumableAbilities,
                std::vector<ConsumableAbilityType>{kShrink})
          << "the removal waits for the next write";
    }
  }
}

TEST(BaseConsumableAbility, AUseIsRecordedWithTheLevelTheWaveAndTheKind) {
  ConsumableBattle b;
  b.StartFirstWave();
  Analytics analytics;
  b.Item(kTurret).Press();
  // After the kind come the level name and the wave index, which counts from 0.
  EXPECT_EQ(analytics.Uses(), std::vector<std::string>{"ConsumableAbility:BoostTurret:1:0"});
}

TEST(BaseConsumableAbility, ThePriceIsRedWhilePotionsAreShortAndWhiteOtherwise) {
  // 4 potions cover the first prices 3 and 2 but not 5, so one item starts out red.
  ConsumableBattle b(Veteran(4), Prices({3, 5}, {5, 6}, {2, 4}));
  EXPECT_EQ(b.Item(kShrink).priceText->text(), "3");
  EXPECT_EQ(b.Item(kShrink).priceText->color(), BaseConsumableAbility::kAffordableColor);
  EXPECT_EQ(b.Item(kTurret).priceText->color(), BaseConsumableAbility::kShortColor);
  b.data->UseConsumableAbility(2);  // 2 left: the change event refreshes every item
  EXPECT_EQ(b.Item(kShrink).priceText->color(), BaseConsumableAbility::kShortColor);
  // Exactly enough is enough: 2 potions for a price of 2 stay in the affordable colour.
  EXPECT_EQ(b.Item(kMoney).priceText->color(), BaseConsumableAbility::kAffordableColor);
  EXPECT_EQ(b.bag().pattionSourceText->text(), "2");
}

TEST(BaseConsumableAbility, TheEffectStartsTwoAndAHalfRealSecondsAfterThePressAtAnySpeed) {
  for (float speed : {1.0f, 2.0f, 6.0f}) {
    SCOPED_TRACE(speed);
    ConsumableBattle b;
    b.StartFirstWave();
    // The speed is set before the press, as the delay is checked against the speed in force at
    // that moment. At speed 6 the 2.5 real seconds are 15 seconds of game time.
    b.manager->SetTimeScale(speed);
    BaseConsumableAbility& item = b.Item(kShrink);
    item.Press();
    EXPECT_TRUE(item.starting());
    const double real = b.world.time().unscaledTime();
    // Within a frame of game time at this speed.
    EXPECT_NEAR(SecondsUntilEffect(b, item), BaseConsumableAbility::kStartDelay * speed,
                speed / 60.0 + 1e-6);
    // The tolerance is slightly more than one frame of 1/60 s, since the effect can begin only on
    // a frame or step boundary.
    EXPECT_NEAR(b.world.time().unscaledTime() - real, BaseConsumableAbility::kStartDelay, 0.02);
    // Asks the enemy manager as well, so the item's own flag is not the sole proof that the effect
    // began.
    EXPECT_TRUE(b.manager->enemyManager->activeShirink());
  }
}

TEST(BaseConsumableAbility, ARestartDuringTheStartDelayStillStartsTheEffect) {
  ConsumableBattle b;
  b.StartFirstWave();
  BaseConsumableAbility& item = b.Item(kTurret);
  item.Press();
  b.world.StepFixed(50);  // a second into the delay
  // The restart resets price and button but neither cancels the pending effect nor begins its
  // delay anew.
  b.manager->RestartGame();
  EXPECT_EQ(item.PriceIndex(), 0) << "the restart returns the price";
  EXPECT_TRUE(item.button->interactable());
  b.StartFirstWave();
  // One second of the delay had passed before the restart, so 1.5 s are left.
  EXPECT_NEAR(SecondsUntilEffect(b, item), BaseConsumableAbility::kStartDelay - 1.0, 0.05);
  EXPECT_TRUE(b.towers->boost());
}

TEST(BoostMoenyConsumableAbility, CoinGainsAreMultipliedAndTheMarkerShownUntilItEnds) {
  ConsumableBattle b;
  b.StartFirstWave();
  BaseConsumableAbility& item = b.Item(kMoney);
  engine::GameObject& marker = *b.ui().sourceBarUI->boostCoin.get();
  item.Press();
  b.world.StepUntil([&] { return item.isActive(); }, 600);
  EXPECT_TRUE(marker.activeSelf());
  int coins = b.manager->Coin();
  b.manager->AddCoin(10);
  // 10 coins become 10 x 1.5 = 15; after the end the same call adds 10 again.
  EXPECT_EQ(b.manager->Coin() - coins, 15) << "the shipped boost pays 50 % more";
  ASSERT_NE(item.particle(), nullptr) << "falling coins over the map";
  EXPECT_TRUE(b.world.StepUntil([&] { return !item.isActive(); }, 3000));
  // Still 15 after the effect is over: this is its full length, not the time left.
  EXPECT_NEAR(item.duration(), 15.0f, 1e-6f);
  EXPECT_FALSE(marker.activeSelf());
  // The falling coins are removed with the next frame, so the pointer is checked only after it.
  b.world.StepFrames(1);
  EXPECT_EQ(item.particle(), nullptr);
  coins = b.manager->Coin();
  b.manager->AddCoin(10);
  EXPECT_EQ(b.manager->Coin() - coins, 10);
}

TEST(ShirinkerConsumableAbility, TheShrinkAndTheTurretBoostRunTheirDurationsAlsoAfterARestart) {
  // Enough potions for the four paid presses of the two rounds, so none of them opens the exchange
  // instead.
  ConsumableBattle b(Veteran(60));
  b.StartFirstWave();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    if (round == 1) {
      b.manager->RestartGame();
      b.StartFirstWave();
    }
    for (ConsumableAbilityType type : {kShrink, kTurret}) {
      SCOPED_TRACE(static_cast<int>(type));
      BaseConsumableAbility& item = b.Item(type);
      // Looks at the manager the effect acts on; the item's own flag is checked separately below.
      const auto running = [&] {
        return type == kShrink ? b.manager->enemyManager->activeShirink() : b.towers->boost();
      };
      // The bag's own lockout does not hold the item's press.
      item.Press();
      // The duration counts from the start of the effect, not from the press, so the start delay
      // has to be over before steps are counted.
      ASSERT_TRUE(b.world.StepUntil([&] { return item.isActive(); }, 600));
      ASSERT_TRUE(running());
      // Rounded, because the float quotient can fall just below a whole number: 15 / 0.02 has to
      // give 750 steps, not 749.
      const int steps = static_cast<int>(std::lround(item.duration() / 0.02f));
      // Five steps before the end the effect must still run; ten steps later, five past the end,
      // it must be over. That allows 0.1 s on either side.
      b.world.StepFixed(steps - 5);
      EXPECT_TRUE(running()) << "just before its end";
      b.world.StepFixed(10);
      EXPECT_FALSE(running()) << "just after";
      EXPECT_FALSE(item.isActive());
      EXPECT_TRUE(item.button->interactable());
    }
  }
}

TEST(PanelConsumableAbility, ThePriceStepIsSharedAndClampedToEachItemsPrices) {
  // The money boost has two prices and the others three, so a shared step reaches its end there
  // first.
  ConsumableBattle b(Veteran(60), Prices({1, 2, 3}, {1, 2, 3}, {5, 6}));
  b.StartFirstWave();
  const auto prices = [&] {
    return std::vector<int>{b.Item(kShrink).CurrentPrice(), b.Item(kTurret).CurrentPrice(),
                            b.Item(kMoney).CurrentPrice()};
  };
  EXPECT_EQ(prices(), (std::vector<int>{1, 1, 5}));
  std::int64_t potions = b.Potions();
  // Pressing one item moves the step of the others too: the prices go from 1, 1, 5 to 2, 2, 6.
  b.Item(kShrink).Press();
  EXPECT_EQ(potions - b.Potions(), 1);
  EXPECT_EQ(prices(), (std::vector<int>{2, 2, 6}));
  potions = b.Potions();
  b.Item(kTurret).Press();
  EXPECT_EQ(potions - b.Potions(), 2);
  EXPECT_EQ(prices(), (std::vector<int>{3, 3, 6})) << "the money boost stays at its last";
  // Each item keeps the step within its own list: step 2 is index 2 of three prices, but index 1
  // of two.
  EXPECT_EQ(b.bag().GetPriceIndexItems(), (std::vector<int>{2, 2, 1}));
  potions = b.Potions();
  // Pays its last price of 6 again. The two others are at their last price as well, so nothing
  // rises further.
  b.Item(kMoney).Press();
  EXPECT_EQ(potions - b.Potions(), 6);
  EXPECT_EQ(prices(), (std::vector<int>{3, 3, 6}));
  EXPECT_EQ(b.Item(kMoney).priceText->text(), "6");

  b.manager->RestartGame();
  EXPECT_EQ(b.bag().GetPriceIndexItems(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(b.Item(kShrink).priceText->text(), "1");

  // A checkpoint's steps are outside input: each within its item, negatives 0, extras ignored.
  b.ui().abilityPanel->SetIndexPriceConsumableAbilities({2, -4, 9, 7});
  // 2 fits a list of three prices, -4 becomes 0, 9 becomes 1 as the last of two, and 7 belongs to
  // no item.
  EXPECT_EQ(b.bag().GetPriceIndexItems(), (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(prices(), (std::vector<int>{3, 1, 6}));
  // An empty list must not be read as zeros: the steps just set stay.
  b.ui().abilityPanel->SetIndexPriceConsumableAbilities({});
  EXPECT_EQ(b.bag().GetPriceIndexItems(), (std::vector<int>{2, 0, 1}))
      << "an empty list is skipped";
}

TEST(PanelConsumableAbility, APriceStepSavedAtTheStartOfAWaveComesBackWithItsReload) {
  ConsumableBattle b(Veteran(60));
  b.StartFirstWave();
  b.Item(kShrink).Press();  // step 1
  // 0.4 s of game time, less than the start delay, so the effect is still pending when the next
  // wave is called.
  b.world.StepFixed(20);
  b.Press(b.ui().nextWaveButton);  // wave 2 begins: its start is what the checkpoint keeps
  ASSERT_EQ(b.manager->waveManager->CurrentWaveIndex(), 1);
  ASSERT_TRUE(b.manager->SaveGame());
  // One press stored three equal entries, because the step is shared by the items.
  EXPECT_EQ(b.data->saveSystem().loadGameData()->priceIndexItems, (std::vector<int>{1, 1, 1}));
  b.Item(kTurret).Press();  // step 2, after the checkpoint
  // Read on an item that was not pressed, which shows that the shared step moved after the save.
  ASSERT_EQ(b.Item(kMoney).PriceIndex(), 2);
  // Goes back to the stored wave start, so the step gained by the second press is dropped.
  b.manager->ResetLoadWave();
  EXPECT_EQ(b.bag().GetPriceIndexItems(), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(b.Item(kShrink).priceText->text(), "5");
  EXPECT_FALSE(b.bag().activeDuration()) << "a reload ends the lockout";
}

}  // namespace
}  // namespace game
