// The ability bar on the HUD canvas over a data store: buttons made from their template, the
// energy bar, taps through the interface module's hit test.
#include "game/battle_ui/ability_panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/test_world.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "game/battle_ui/game_ui.h"
#include "game/data/app_data.h"
#include "game/data/player/new_player.h"
#include "game/data/save/save_system.h"
#include "game/prefabs/ability_prefabs.h"
#include "game/scenes/ability_bar_layout.h"
#include "platform/clock/fake_clock.h"
#include "platform/storage/fake_storage.h"

namespace game {
namespace {

// What a bar is built from; energy comes in whole units, one per secondsPerUnit.
struct Deck {
  std::vector<AbilityData> abilities;
  float capacity = 10.0f;
  float secondsPerUnit = 1.0f;
  // Percent of each ability's bought cooldown step, by deck position.
  std::vector<float> coolDownPercents;
};

AbilityData Ability(AbilityType type, float coolDown, int energy) {
  AbilityData ability;
  ability.abilityType = type;
  ability.coolDown = coolDown;
  ability.energy = energy;
  ability.icon = "abilities/test";
  return ability;
}

// A data store, an interface and an ability bar in a small world of their own. Config, storage and
// clock are handed to the data store, so they are declared before the world and outlive it.
struct Bar {
  GameConfig config;
  platform::FakeStorage storage;
  platform::FakeClock clock;
  engine::testing::TestWorld world;
  engine::testing::UiDriver driver{world};
  AppData* data = nullptr;
  GameUI* ui = nullptr;
  AbilityPanel* panel = nullptr;

  explicit Bar(const Deck& deck) {
    config.abilities.ablities = deck.abilities;
    config.abilities.EnergyCapacity = deck.capacity;
    // Despite its name the config field holds the seconds needed for one unit: with 0.51, three
    // units take 1.53 s.
    config.abilities.EnergyProductionPerSecond = deck.secondsPerUnit;
    UserData player = CreateNewPlayer(config);
    for (std::size_t i = 0; i < deck.abilities.size(); ++i) {
      const AbilityType type = deck.abilities[i].abilityType;
      // An ability has to be both owned and chosen to get its button.
      player.takenAbilities.push_back(type);
      player.selectAbilities.push_back(type);
      for (UpgradeAbilityData& record : player.UpgradeAbilityDatas) {
        // Overwrites the cooldown record that the new player already has. Positions beyond the end
        // of the percent list keep theirs.
        if (record.abilityType == type && record.typeUpgrade == AbilityItemType::CoolDown &&
            i < deck.coolDownPercents.size()) {
          record.percent = deck.coolDownPercents[i];
        }
      }
    }
    // Saved before the data store is created, so that the store finds this player and not a new
    // one.
    SaveSystem(storage).SaveData(player);
    world.AddSystem(std::make_unique<engine::UiSystem>()).SetScreenSize({1280.0f, 720.0f});
    world.LoadScene("First", [&](engine::World& w) {
      data = &w.CreateObject("AppData").AddComponent<AppData>(config, storage, clock);
    });
    world.LoadScene("Game", [&](engine::World& w) {
      // The buttons are made from a registered template, so registration comes before the bar is
      // built.
      RegisterAbilityPrefabs(w);
      ui = &w.CreateObject("GameUI").AddComponent<GameUI>();
      panel = &BuildAbilityBar(w, engine::Canvas::Create(w, "HUD").rectTransform());
      ui->abilityPanel = panel;
    });
    ui->Init();
    world.StepFrames(1);
  }

  // Looked up afresh at each call, because a reset replaces the buttons.
  AbilityButton& Button(std::size_t index) { return *panel->abilityButtons()[index]; }
  EnergyBarUI& Energy() { return *panel->energyBarUI; }
  std::string EnergyText() { return Energy().energyText->text(); }
  bool Takes(std::size_t index) { return Button(index).button->interactable(); }
  void Tap(std::size_t index) { driver.Tap(Button(index).gameObject()); }
  // Runs single fixed steps until `done` holds; the step count, or 0.
  int StepsUntil(const std::function<bool()>& done, int limit = 3000) {
    // Counting starts at 1 and the condition is tested after the step, so even one that already
    // holds costs a step, and 0 is left to mean that the limit was reached.
    for (int step = 1; step <= limit; ++step) {
      world.StepFixed(1);
      if (done()) return step;
    }
    return 0;
  }
};

struct ReadyCase {
  const char* name;
  float coolDown;
  float coolDownPercent;
  int cost;
  float secondsPerUnit;
  // The step (of 0.02 s) at which the button first takes presses: the later of its cooldown's
  // end and the step its cost is covered.
  int step;
};

TEST(AbilityPanel, AButtonTakesPressesOnceItsCooldownIsOverAndItsCostIsCovered) {
  // Most times end in an odd hundredth so that they fall between two steps: 1.01 s is 50.5 steps,
  // ready at 51; 2.01 s halved is 50.25, also 51; 3 x 0.51 s is 76.5, ready at 77; 3.01 s is
  // 150.5, ready at 151.
  const std::vector<ReadyCase> cases = {
      {"cooldown only (costs nothing)", 1.01f, 0, 0, 1.0f, 51},
      {"cooldown shortened by half", 2.01f, 50, 0, 1.0f, 51},
      {"energy later than the cooldown", 0.5f, 0, 3, 0.51f, 77},
      {"cooldown later than the energy", 3.01f, 0, 2, 0.5f, 151},
      {"a cooldown of 0 is over at the first step", 0.0f, 0, 0, 1.0f, 1},
  };
  for (const ReadyCase& c : cases) {
    SCOPED_TRACE(c.name);
    Bar b({{Ability(AbilityType::Fire, c.coolDown, c.cost)},
           10,
           c.secondsPerUnit,
           {c.coolDownPercent}});
    ASSERT_EQ(b.panel->abilityButtons().size(), 1u);
    // Holds even for the row with no cooldown and no cost, since readiness is decided in a step
    // and none has run yet.
    EXPECT_FALSE(b.Takes(0)) << "every button starts its full cooldown";
    EXPECT_EQ(b.EnergyText(), "0/10");
    EXPECT_EQ(b.StepsUntil([&] { return b.Takes(0); }), c.step);
    // The timer may run past its end, as 1.02 s does for a cooldown of 1.01 s, but the picture's
    // fill must stay between 0 and 1.
    const float fill = b.Button(0).timerSlider->fillAmount();
    EXPECT_GE(fill, 0.0f);
    EXPECT_LE(fill, 1.0f);
  }
}

TEST(AbilityPanel, TheCostIsRedWhileTheEnergyHeldDoesNotCoverIt) {
  Bar b({{Ability(AbilityType::Fire, 0.0f, 3)}, 10, 0.5f, {}});
  EXPECT_EQ(b.Button(0).energyText->text(), "3");
  EXPECT_EQ(b.Button(0).energyText->color(), AbilityButton::kTooDear);
  b.StepsUntil([&] { return b.panel->EnergyCount() == 3; });
  EXPECT_EQ(b.Button(0).energyText->color(), AbilityButton::kAffordable);
}

TEST(EnergyBarUI, ShowsWholeUnitsOverTheCapacityAndFillsToAFractionalCapacity) {
  Bar b({{Ability(AbilityType::Fire, 1, 1)}, 12.5f, 1.0f, {}});
  EXPECT_EQ(b.EnergyText(), "0/12.5");
  b.ui->SetEnergyAmount(7);
  EXPECT_EQ(b.EnergyText(), "7/12.5");
  // Filling up gives whole units, 12 of 12.5, so the bar is not yet at its capacity and goes on.
  // The missing half unit takes 0.5 s, or 25 steps, with one step allowed for rounding.
  b.ui->SetFullEnergy();
  EXPECT_EQ(b.panel->EnergyCount(), 12);
  EXPECT_EQ(b.EnergyText(), "12/12.5");
  EXPECT_TRUE(b.Energy().isActive()) << "it keeps filling to the capacity";
  EXPECT_NEAR(b.StepsUntil([&] { return !b.Energy().isActive(); }), 25, 1);
  // The last step may carry the amount slightly past the capacity. The text still counts whole
  // units.
  EXPECT_GE(b.Energy().energyAmount(), 12.5f);
  EXPECT_FLOAT_EQ(b.Energy().energyBar->fillAmount(), 1.0f);
  EXPECT_EQ(b.EnergyText(), "12/12.5");
}

TEST(AbilityPanel, SpendingPaysWholeUnitsAndLosesTheFraction) {
  Bar b({{Ability(AbilityType::Fire, 0, 5)}, 10, 1.0f, {}});
  b.world.StepFixed(380);  // 7.6 units
  EXPECT_NEAR(b.Energy().energyAmount(), 7.6f, 0.001f);
  // The price of 5 is taken from the 7 whole units and the 0.6 is dropped, so exactly 2 remain,
  // not 2.6.
  b.ui->ActiveAbility(AbilityType::Fire);
  EXPECT_EQ(b.Energy().energyAmount(), 2.0f);
  EXPECT_EQ(b.panel->EnergyCount(), 2);
  EXPECT_EQ(b.EnergyText(), "2/10");
  EXPECT_TRUE(b.Energy().isActive());
  EXPECT_TRUE(b.Button(0).isTimerActive()) << "its cooldown starts over";
  EXPECT_EQ(b.Button(0).GetTime(), 0.0f);
  EXPECT_FALSE(b.Takes(0));
}

TEST(AbilityButton, ATapSelectsASecondLetsGoAnotherMovesTheSelectionAndCoolingIgnoresTaps) {
  Bar b({{Ability(AbilityType::Fire, 0, 0), Ability(AbilityType::portal, 0, 0),
          Ability(AbilityType::Dinamit, 50, 0)},
         10,
         1.0f,
         {}});
  // The two abilities without a cooldown are ready by now, while the third still has nearly 50 s
  // to go.
  b.world.StepFixed(2);
  ASSERT_TRUE(b.Takes(0));
  b.Tap(0);
  EXPECT_TRUE(b.Button(0).highlighted());
  // Gives the growing animation time to finish before the scale is read.
  b.world.AdvanceRealTime(0.3);
  EXPECT_FLOAT_EQ(b.Button(0).transform().localScale().x, AbilityButton::kSelectedScale);
  b.Tap(1);
  EXPECT_FALSE(b.Button(0).highlighted());
  EXPECT_TRUE(b.Button(1).highlighted());
  b.Tap(1);
  EXPECT_FALSE(b.Button(1).highlighted());
  b.Tap(2);  // still cooling
  EXPECT_FALSE(b.Button(2).highlighted());

  // Paused: the selection still shows, on real time.
  b.world.time().SetTimeScale(0.0f);
  b.Tap(0);
  b.world.AdvanceRealTime(0.3);
  EXPECT_TRUE(b.Button(0).highlighted());
  EXPECT_FLOAT_EQ(b.Button(0).transform().localScale().x, AbilityButton::kSelectedScale);
  // Asking for a button by index has a side effect: it takes the highlight off.
  EXPECT_EQ(b.panel->GetAbilityButton(0), b.Button(0).button.get());
  EXPECT_FALSE(b.Button(0).highlighted()) << "the tutorial's pointer hides the highlight";
  // One past the last of three buttons: the result is null.
  EXPECT_EQ(b.panel->GetAbilityButton(3), nullptr);
}

TEST(AbilityPanel, AnEmptyDeckHasNoButtonsAndHidesTheEnergyBar) {
  // The energy bar serves only the abilities, so without any it is hidden too.
  Bar b({{}, 10, 1.0f, {}});
  EXPECT_TRUE(b.panel->abilityButtons().empty());
  EXPECT_FALSE(b.Energy().gameObject().activeSelf());
  EXPECT_TRUE(b.ui->GetTimeAbilities().empty());
}

TEST(AbilityPanel, CheckpointValuesAreOutsideInput) {
  Bar b({{Ability(AbilityType::Fire, 10, 2), Ability(AbilityType::portal, 10, 2)}, 10, 1.0f, {}});
  b.ui->SetEnergyAmount(999);
  EXPECT_EQ(b.panel->EnergyCount(), 10) << "clamped to the capacity";
  EXPECT_EQ(b.EnergyText(), "10/10");
  b.ui->SetEnergyAmount(-5);
  EXPECT_EQ(b.panel->EnergyCount(), 0);
  // 6 units cover either cost of 2, so only the cooldowns decide the presses checked below.
  b.ui->SetEnergyAmount(6);
  b.ui->SetTimeAbilities({{AbilityType::Dinamit, 3.0f},  // no button of its kind
                          {AbilityType::portal, -4.0f},
                          {AbilityType::Fire, 99.0f}});
  // The times come back in deck order, not in the order given. The kind without a button is
  // dropped, -4 is raised to 0, and 99 stays although the cooldown is only 10.
  EXPECT_EQ(b.ui->GetTimeAbilities(), (std::vector<AbilityDataSave>{{AbilityType::Fire, 99.0f},
                                                                    {AbilityType::portal, 0.0f}}));
  b.world.StepFixed(1);
  EXPECT_TRUE(b.Takes(0)) << "a saved time past the cooldown is ready at the next step";
  // Its time was raised to 0, so its full 10 s are still ahead.
  EXPECT_FALSE(b.Takes(1));
}

TEST(AbilityPanel, AResetBringsNewButtonsAtTheStartOfTheirCooldownAndNoEnergy) {
  Bar b({{Ability(AbilityType::Fire, 1, 2)}, 10, 0.5f, {}});
  // 4 s, well past both the 1 s cooldown and the 1 s that two units need.
  b.world.StepFixed(200);
  ASSERT_TRUE(b.Takes(0));
  AbilityButton* before = &b.Button(0);
  b.ui->ResetGame();
  b.world.StepFrames(1);
  ASSERT_EQ(b.panel->abilityButtons().size(), 1u);
  EXPECT_NE(&b.Button(0), before);
  EXPECT_EQ(b.panel->EnergyCount(), 0);
  EXPECT_EQ(b.EnergyText(), "0/10");
  EXPECT_FALSE(b.Takes(0));
  EXPECT_TRUE(b.Energy().isActive());
}

}  // namespace
}  // namespace game
