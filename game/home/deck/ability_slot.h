#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/ability_resources.h"
#include "game/data/config/price_value.h"

namespace game {

// One slot of a deck: an ability, empty, or locked with its price. The deck tab of the upgrade
// screen and the pre-level popup's mini deck both use it; the mini deck binds its own buy and
// take-out actions through SetAction. On the deck tab a tap on an ability opens the tab's
// remove popup, and a bought slot goes through the home shell.
class AbilitySlot : public engine::Component {
 public:
  static constexpr engine::Color kShortColor{1.0f, 0.0f, 0.0f, 1.0f};

  // Scene data.
  engine::Ref<engine::UiImage> iconAbility;
  engine::Ref<engine::UiImage> currencyIcon;
  engine::Ref<engine::Button> abilitySlotButton;
  engine::Ref<engine::GameObject> lockObject;  // the lock face with the price
  engine::Ref<engine::Label> priceText;

  void InitView();
  void SetData(const AbilityData& ability);
  void SetEmpty();
  // The lock face at `price`. Only the slot that opens next (`nextToOpen`) can be bought; a
  // tap on a later one does nothing, as its price is not the one the next slot costs.
  void SetLockData(const PriceValue& price, bool nextToOpen);
  // Puts the slot in mini-deck mode with the pre-level popup's actions.
  void SetAction(std::function<void(const PriceValue&)> buy,
                 std::function<void(AbilityType)> unEquip);
  void OnSlotClick();

  bool IsEmpty() const { return !isEquip_; }
  bool isLock() const { return isLock_; }
  bool isMiniDeck() const { return isMiniDeck_; }
  AbilityType abilityType() const { return abilityData_.abilityType; }
  const PriceValue& priceValue() const { return priceValue_; }

 private:
  bool isEquip_ = false;
  bool isLock_ = false;
  bool nextToOpen_ = false;
  bool isMiniDeck_ = false;
  AbilityData abilityData_;
  PriceValue priceValue_;
  std::function<void(const PriceValue&)> actionBuy_;
  std::function<void(AbilityType)> actionUnEquip_;
};

// One card of an owned ability that is not in the deck. On the deck tab a tap opens the tab's
// equip popup; the mini deck binds a tap to its equip through SetAction instead, and its cards
// of the required abilities glow.
class AbilityDeckItemUI : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::UiImage> iconAbility;
  engine::Ref<engine::Button> abilityButton;
  engine::Ref<engine::GameObject> glow;

  // The deck tab's own tap (the equip popup).
  void InitView();
  // The icon; the glow off.
  void SetData(const AbilityData& ability);
  void SetActiveGlow(bool active);
  // A tap hands the card's ability to `action`.
  void SetAction(std::function<void(AbilityType)> action);
  void OnClickItem();
  engine::Button* GetButton() const { return abilityButton.get(); }

  AbilityType abilityType() const { return abilitData_.abilityType; }
  bool glowing() const;

 private:
  AbilityData abilitData_;
};

// Shows a deck on `slots`: slot 0 and the `boughtSlots` after it hold the deck's entries in
// order (as `taken` describes them) or stand empty; the rest are locked at their own price of
// `prices`, and only the first of them can be bought. A locked slot without a price and a deck
// entry the player does not own show empty rather than a stale face.
void ShowDeckSlots(const std::vector<engine::Ref<AbilitySlot>>& slots, int boughtSlots,
                   const std::vector<AbilityType>& deck, const std::vector<AbilityData>& taken,
                   const std::vector<PriceValue>& prices);

}  // namespace game
