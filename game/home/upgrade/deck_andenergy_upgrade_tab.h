#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/ability_resources.h"
#include "game/data/config/config_types.h"
#include "game/data/config/enumerations.h"
#include "game/data/config/price_value.h"

namespace game {

class AbilityDeckItemUI;
class AbilitySlot;
class PopupDeckUI;

// The upgrade screen's deck and energy tab. Its upper half edits the deck: the slots (the
// abilities a battle takes, in slot order; locked ones with their price), a card per taken
// ability outside the deck, and the popup that equips or removes one. Its lower half buys the
// energy production and capacity steps. Every change goes through the data store; each edit
// starts from the deck the data store holds.
class DeckAndenergyUpgradeTab : public engine::Component {
 public:
  // Scene data.
  std::vector<engine::Ref<AbilitySlot>> slotAbilities;  // index = slot index
  std::string itemAbilityPrefab;                        // template of a deck card
  engine::Ref<engine::RectTransform> parentItem;
  engine::Ref<PopupDeckUI> popupDeckUI;
  engine::Ref<engine::Label> energyProductionText;
  engine::Ref<engine::Label> energyCapacityText;
  engine::Ref<engine::Label> energyProductionPriceText;
  engine::Ref<engine::Label> energyCapacityPriceText;
  engine::Ref<engine::Button> upgradeEnergyProductionButton;
  engine::Ref<engine::Button> upgradeEnergyCapacityButton;
  engine::Ref<engine::GameObject> maxEnergyProduction;
  engine::Ref<engine::GameObject> maxEnergyCapacity;
  engine::Ref<engine::UiImage> currencyIconProduction;
  engine::Ref<engine::UiImage> currencyIconCapacity;

  void InitView();
  void Show();
  void Hide();
  void CheckSlot();
  void SetDataAbilities();
  void RefreshUIAbility();
  void SetEnergyData();
  // The price of an energy line on its button: 0 hides the button and shows `maxObject`.
  void SetAndCheckPrice(engine::Label* priceText, engine::Button* upgradeButton,
                        TypeCurrency currency, int price, engine::GameObject* maxObject);
  void ShowPopupEquipDeck(const SpriteId& sprite, AbilityType type);
  void ShowPopupRemoveDeck(const SpriteId& sprite, AbilityType type);
  void OnClickEquipItem(AbilityType type);
  void OnClickUnEquipItem(AbilityType type);
  // After a slot was bought: the slots and cards again.
  void OnClickBuyAbilitySlot();
  void OnUpgradeEnergyProduction();
  void OnUpgradeEnergyCapacity();
  // The button of the first card shown with `type`, for the home tutorial; null (logged) when
  // the ability has no card, being in the deck.
  engine::Button* GetAbilityButton(AbilityType type) const;

  int numberOfBuySlot() const { return numberOfBuySlot_; }
  const std::vector<engine::Ref<AbilityDeckItemUI>>& abilityItems() const { return abilityItems_; }

 private:
  int numberOfBuySlot_ = 0;
  std::vector<AbilityData> abilities_;
  std::vector<engine::Ref<AbilityDeckItemUI>> abilityItems_;
  int levelEnergyProduction_ = -1;
  int levelEnergyCapacity_ = -1;
  float maxCapacity_ = 0.0f;
  int energyProductionPrice_ = 0;
  int energyCapacityPrice_ = 0;
  TypeCurrency typeCurrenyProduction_ = TypeCurrency::Gold;
  TypeCurrency typeCurrencyCapacity_ = TypeCurrency::Gold;
};

}  // namespace game
