#pragma once

// The shipped battle with its consumables bag, over a player who taps through the real input
// and interface modules.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/testing/ui_driver.h"
#include "game/battle/base_consumable_ability.h"
#include "game/battle_ui/ability_panel.h"
#include "game/battle_ui/game_ui.h"
#include "game/battle_ui/panel_consumable_ability.h"
#include "game/battle_ui/popup_exchange_potion_game_ui.h"
#include "game/battle_ui/popup_tutorial_consumable_ability.h"
#include "tests/game/battle/tower_battle_fixture.h"

namespace game::testing {

// A player who has won level "1", has seen the explanation and holds `potions` potions; the
// bag therefore opens without the explanation. `editPlayer` and `editConfig` go on from there.
inline std::function<void(UserData&)> Veteran(std::int64_t potions,
                                              std::function<void(UserData&)> more = {}) {
  return [potions, more](UserData& player) {
    player.starLevels = {3};
    player.tutorialConsumableAbility = true;
    player.PotionCollect = potions;
    player.PotionConsume = 0;
    if (more) more(player);
  };
}

struct ConsumableBattle : TowerBattle {
  explicit ConsumableBattle(const std::function<void(UserData&)>& editPlayer = Veteran(20),
                            const std::function<void(GameConfig&)>& editConfig = {},
                            const std::string& level = "1", bool draw = false,
                            const std::function<void(platform::FakeStorage&)>& editFiles = {})
      : TowerBattle(level, editConfig, editPlayer, draw, editFiles) {}

  GameUI& ui() { return *manager->gameUI; }
  PanelConsumableAbility& bag() { return *ui().abilityPanel->panelConsumableAbility; }
  PopupTutorialConsumableAbility& explanation() { return *ui().popupTutorialConsumableAbility; }
  PopupExchangePotionGameUI& exchange() { return *ui().popupExchangePotion; }
  BaseConsumableAbility& Item(ConsumableAbilityType type) {
    for (const auto& item : bag().consumableAbilities()) {
      if (item->AbilityType() == type) return *item;
    }
    ADD_FAILURE() << "no item";
    return *bag().consumableAbilities().front();
  }
  // Opens the bag with a tap and lets its column grow (real time).
  void OpenBag() {
    Press(bag().bagButton);
    world.AdvanceRealTime(PanelConsumableAbility::kOpenSeconds + 0.05);
  }
  // Taps the item where the player sees it.
  void Use(ConsumableAbilityType type) { Press(Item(type).button); }
  std::int64_t Potions() const { return data->potion(); }
  float Scale() { return world.time().timeScale(); }
};

}  // namespace game::testing
