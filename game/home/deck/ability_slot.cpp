/*
 * Draws deck slots and ability cards and passes their taps on. ShowDeckSlots gives each slot its
 * face through SetLockData, SetData or SetEmpty, and the flags these set later decide what
 * OnSlotClick does. After SetAction a slot's taps go to its owner's callbacks; otherwise they go
 * to the home shell or to the deck tab among its parents. Slots and cards each keep their own copy
 * of the ability, so that a tap can name it.
 */
#include "game/home/deck/ability_slot.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/home/main_ui.h"
#include "game/home/pre_level/pre_level_rules.h"
#include "game/home/upgrade/deck_andenergy_upgrade_tab.h"
#include "game/prefabs/sprite_loading.h"
#include "game/services/audio_manager.h"

namespace game {

void AbilitySlot::InitView() {
  BindClick(abilitySlotButton, *this, &AbilitySlot::OnSlotClick);
}

void AbilitySlot::SetData(const AbilityData& ability) {
  abilityData_ = ability;
  isEquip_ = true;
  // Clearing the flag matters as much as hiding the lock face: OnSlotClick tests it first, and a
  // slot that has just been bought would otherwise still act as one for sale.
  isLock_ = false;
  if (engine::UiImage* icon = iconAbility.get()) {
    SetSprite(world(), *icon, ability.icon);
    icon->gameObject().SetActive(true);
  }
  if (engine::GameObject* lock = lockObject.get()) lock->SetActive(false);
}

void AbilitySlot::SetEmpty() {
  // The ability data keeps its last value, so abilityType() describes the slot only while
  // IsEmpty() is false.
  isEquip_ = false;
  isLock_ = false;
  if (engine::GameObject* lock = lockObject.get()) lock->SetActive(false);
  if (engine::UiImage* icon = iconAbility.get()) icon->gameObject().SetActive(false);
}

void AbilitySlot::SetLockData(const PriceValue& price, bool nextToOpen) {
  priceValue_ = price;
  // OnSlotClick asks for the lock first, so isEquip_, which is left as it was, has no say in a tap
  // on a locked slot.
  isLock_ = true;
  nextToOpen_ = nextToOpen;
  const AppData* data = AppData::Instance(world());
  if (engine::UiImage* icon = currencyIcon.get(); icon != nullptr && data != nullptr) {
    // Any currency other than gold takes the gem sprite, the same rule by which OnSlotClick picks
    // the balance; the two must stay in step.
    SetSprite(world(), *icon,
              price.TypeCurrency == TypeCurrency::Gold ? data->goldSprite() : data->gemSprite());
  }
  if (engine::Label* label = priceText.get()) label->SetText(std::to_string(price.price));
  if (engine::GameObject* lock = lockObject.get()) lock->SetActive(true);
}

void AbilitySlot::SetAction(std::function<void(const PriceValue&)> buy,
                            std::function<void(AbilityType)> unEquip) {
  actionBuy_ = std::move(buy);
  actionUnEquip_ = std::move(unEquip);
  // No method here sets this back, so the slot stays in mini-deck mode. An empty callback then
  // makes its tap do nothing rather than fall back to the deck tab.
  isMiniDeck_ = true;
}

void AbilitySlot::OnSlotClick() {
  if (isLock_) {
    if (!nextToOpen_) return;
    AppData* data = AppData::Instance(world());
    if (data == nullptr) return;
    const std::int64_t balance =
        priceValue_.TypeCurrency == TypeCurrency::Gold ? data->coin() : data->gem();
    engine::Label* label = priceText.get();
    // A balance equal to the price is enough: at a price of 500, 500 coins go on to the purchase,
    // while 499 turn the price red and open the mini shop.
    if (balance < priceValue_.price) {
      if (label != nullptr) label->SetColor(kShortColor);
      if (MainUI* home = MainUI::Instance(world())) home->ShowMiniShop(priceValue_.TypeCurrency);
      return;
    }
    // Takes back the red that an earlier, too poor try may have left.
    if (label != nullptr) label->SetColor(engine::Color::White());
    // The slot only passes the request on. It changes neither the balance nor its own face, and
    // stays locked until SetData or SetEmpty is called.
    if (isMiniDeck_) {
      if (actionBuy_) actionBuy_(priceValue_);
    } else if (MainUI* home = MainUI::Instance(world())) {
      home->OnClickBuyAbilitySlot(priceValue_);
    }
    return;
  }
  if (!isEquip_) return;
  if (isMiniDeck_) {
    if (actionUnEquip_) actionUnEquip_(abilityData_.abilityType);
    return;
  }
  // Without a deck tab among the parents the tap does nothing.
  if (auto* deck = gameObject().GetComponentInParent<DeckAndenergyUpgradeTab>()) {
    deck->ShowPopupRemoveDeck(abilityData_.icon, abilityData_.abilityType);
  }
}

void AbilityDeckItemUI::InitView() {
  if (engine::Button* button = abilityButton.get()) {
    engine::Ref<AbilityDeckItemUI> self(this);
    button->onClick().AddListener([self] {
      if (AbilityDeckItemUI* card = self.get()) card->OnClickItem();
    });
  }
}

void AbilityDeckItemUI::SetData(const AbilityData& ability) {
  abilitData_ = ability;
  if (engine::UiImage* icon = iconAbility.get()) SetSprite(world(), *icon, ability.icon);
  // A caller that wants the glow has to turn it on after SetData, not before.
  SetActiveGlow(false);
}

void AbilityDeckItemUI::SetActiveGlow(bool active) {
  if (engine::GameObject* light = glow.get()) light->SetActive(active);
}

bool AbilityDeckItemUI::glowing() const {
  const engine::GameObject* light = glow.get();
  return light != nullptr && light->activeSelf();
}

void AbilityDeckItemUI::SetAction(std::function<void(AbilityType)> action) {
  engine::Button* button = abilityButton.get();
  if (button == nullptr) return;
  engine::Ref<AbilityDeckItemUI> self(this);
  // This adds a listener and replaces none, so a card that also ran InitView would run OnClickItem
  // as well. The ability is read at the press, so `action` gets the one from the latest SetData.
  button->onClick().AddListener([self, action = std::move(action)] {
    if (AbilityDeckItemUI* card = self.get(); card != nullptr && action)
      action(card->abilityType());
  });
}

void AbilityDeckItemUI::OnClickItem() {
  if (AudioManager* audio = AudioManager::Instance(world())) audio->Click();
  if (auto* deck = gameObject().GetComponentInParent<DeckAndenergyUpgradeTab>()) {
    deck->ShowPopupEquipDeck(abilitData_.icon, abilitData_.abilityType);
  }
}

void ShowDeckSlots(const std::vector<engine::Ref<AbilitySlot>>& slots, int boughtSlots,
                   const std::vector<AbilityType>& deck, const std::vector<AbilityData>& taken,
                   const std::vector<PriceValue>& prices) {
  // The loop below indexes `slots` by the position of a face, so DeckSlots must return no more
  // faces than the slot count it is given.
  const std::vector<DeckSlot> faces = DeckSlots(static_cast<int>(slots.size()), boughtSlots, deck);
  for (std::size_t i = 0; i < faces.size(); ++i) {
    AbilitySlot* slot = slots[i].get();
    if (slot == nullptr) continue;
    const DeckSlot& face = faces[i];
    // The deck lists only ability types; the icon and other data come from the matching owned
    // ability, if there is one.
    const auto ability = std::find_if(taken.begin(), taken.end(), [&](const AbilityData& a) {
      return a.abilityType == face.ability;
    });
    // The price index is checked at both ends before use. With three prices, indices 0 to 2 give a
    // lock face, while -1 or 3 falls through to SetEmpty.
    if (face.face == DeckSlot::Face::Locked && face.priceIndex >= 0 &&
        static_cast<std::size_t>(face.priceIndex) < prices.size()) {
      slot->SetLockData(prices[static_cast<std::size_t>(face.priceIndex)], face.nextToOpen);
    } else if (face.face == DeckSlot::Face::Ability && ability != taken.end()) {
      slot->SetData(*ability);
    } else {
      slot->SetEmpty();
    }
  }
}

}  // namespace game
