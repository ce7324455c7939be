#pragma once

// The home of a player with a given record, its first season's map filled, and the upgrade
// screen opened from the map's upgrade button as the player opens it.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/data/app_data.h"
#include "game/home/level_map/level_ui.h"
#include "game/home/main_ui.h"
#include "game/home/upgrade/upgrade_rules.h"
#include "game/home/upgrade/upgrade_screen.h"
#include "game/shop_ui/popup_mini_shop.h"
#include "game/shop_ui/popup_offer_pack.h"
#include "tests/game/home/home_fixture.h"

namespace game::testing {

struct UpgradeBoot {
  // `edit` changes the record of a new player given 100 gold and 10 gems, with the dynamite
  // taken and in the deck, before the home reads it.
  explicit UpgradeBoot(const std::function<void(UserData&)>& edit = {}, bool draw = false)
      : boot(ShippedConfig(), draw) {
    UserData player = boot.NewPlayer();
    player.Language = "en";
    player.CoinCollect = player.CoinConsume + 100;
    player.GemCollect = player.GemConsume + 10;
    player.levelTutorial = 1;
    player.takenAbilities = {AbilityType::Dinamit};
    player.selectAbilities = {AbilityType::Dinamit};
    if (edit) edit(player);
    boot.SavePlayer(player);
    boot.EnterHome();
    home = MainUI::Instance(boot.world);
    map = home->levelUI.get();
    screen = map->GetUpgradeScreen();
    boot.Tap(home->seasonItems[0]->seasonButton->gameObject());
    boot.world.AdvanceRealTime(MainUI::kMapFillDelay + 0.35);
  }

  // Taps the map's upgrade button and lets the screen slide in.
  void Open() {
    boot.Tap(map->upgradeButton->gameObject());
    Settle();
  }
  // Lets slides, pops and zooms end.
  void Settle(double seconds = 0.6) { boot.world.AdvanceRealTime(seconds); }
  void Tap(engine::GameObject& element) {
    boot.Tap(element);
    boot.world.StepFrames(1);
  }
  void SetBalances(std::int64_t gold, std::int64_t gems) {
    AppData& data = boot.data();
    data.AddCoin(static_cast<int>(gold - data.coin()));
    data.AddGem(static_cast<int>(gems - data.gem()));
  }
  // Whether the mini shop asks for `currency` now; it is closed again, so that the screen
  // below takes the next taps.
  bool TookMiniShop(TypeCurrency currency) {
    PopupMiniShop& mini = *home->popupMiniShop;
    const bool asked = mini.shown() && mini.typeCurrency() == currency;
    if (mini.shown()) {
      mini.Hide();
      Settle();
    }
    return asked;
  }
  // Whether the offer popup is up; it is closed again.
  bool TookOfferPopup() {
    PopupOfferPack& offers = *home->popupOfferPack;
    const bool shown = offers.shown();
    if (shown) {
      offers.Hide();
      Settle();
    }
    return shown;
  }
  UpgradeTowerTab& towers() const { return *screen->GetUpgradeTowerTab(); }
  UpgradeAbiilityTab& abilities() const { return *screen->GetUpgradeAbiilityTab(); }
  DeckAndenergyUpgradeTab& deck() const { return *screen->GetDeckAndenergyUpgradeTab(); }
  void OpenTab(int index) {
    Tap(screen->tabButtons[static_cast<std::size_t>(index)]->gameObject());
    Settle();
  }

  HomeBoot boot;
  MainUI* home = nullptr;
  LevelUI* map = nullptr;
  UpgradeScreen* screen = nullptr;
};

// Whether an element (a game object or one of its components) is shown.
inline bool Active(const engine::GameObject* object) {
  return object != nullptr && object->activeInHierarchy();
}
template <class T>
requires std::is_base_of_v<engine::Component, T>
bool Active(const T* component) {
  return component != nullptr && component->gameObject().activeInHierarchy();
}

}  // namespace game::testing
