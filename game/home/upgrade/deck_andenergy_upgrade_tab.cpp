/*
 * Runs the tab with the deck's slots, the strip of taken abilities outside the deck, and the two
 * energy upgrades. The player's record in AppData is the source, and the members are copies from
 * which the tab is drawn. Equipping, removing and buying a slot end by redrawing slots and strip
 * together, so that an ability moves between them in one step. An energy upgrade is paid through
 * AppData and redraws the energy part alone.
 */
#include "game/home/upgrade/deck_andenergy_upgrade_tab.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/data/config/enum_names.h"
#include "game/home/deck/ability_slot.h"
#include "game/home/main_ui.h"
#include "game/home/pre_level/pre_level_rules.h"
#include "game/home/upgrade/popup_deck_ui.h"
#include "game/home/upgrade/upgrade_rules.h"
#include "game/prefabs/sprite_loading.h"
#include "game/services/audio_manager.h"

namespace game {

namespace {

constexpr const char* kNoFreeSlot = "You Cannot Equip Item.Because You Have Not Free Slots.";
constexpr engine::Color kShortColor{1.0f, 0.0f, 0.0f, 1.0f};

void PlayClick(engine::World& world) {
  if (AudioManager* audio = AudioManager::Instance(world)) audio->Click();
}

}  // namespace

// InitView runs on every showing, so changes made to the record while the tab was hidden appear
// when it opens.
void DeckAndenergyUpgradeTab::Show() {
  gameObject().SetActive(true);
  InitView();
}

void DeckAndenergyUpgradeTab::Hide() {
  gameObject().SetActive(false);
}

void DeckAndenergyUpgradeTab::InitView() {
  if (PopupDeckUI* popup = popupDeckUI.get()) popup->InitView();
  const AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  // These copies must be read before the redraws below: the slots use the bought count and the
  // taken abilities, the strip uses the abilities, and the capacity text uses maxCapacity_.
  numberOfBuySlot_ = data->userData().numberOfBuyAbilitySlot;
  abilities_ = data->GetTakenAbilities();
  maxCapacity_ = data->GetMaxEnergyCapacity();
  for (const engine::Ref<AbilitySlot>& ref : slotAbilities) {
    if (AbilitySlot* slot = ref.get()) slot->InitView();
  }
  CheckSlot();
  SetDataAbilities();
  SetEnergyData();
  BindClick(upgradeEnergyProductionButton, *this,
            &DeckAndenergyUpgradeTab::OnUpgradeEnergyProduction);
  BindClick(upgradeEnergyCapacityButton, *this, &DeckAndenergyUpgradeTab::OnUpgradeEnergyCapacity);
}

void DeckAndenergyUpgradeTab::CheckSlot() {
  const AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  ShowDeckSlots(slotAbilities, numberOfBuySlot_, data->userData().selectAbilities, abilities_,
                data->abilities().slotPrices);
}

// Rebuilds the strip from nothing instead of moving cards, so its order follows abilities_
// whatever was equipped or removed before.
void DeckAndenergyUpgradeTab::SetDataAbilities() {
  for (const engine::Ref<AbilityDeckItemUI>& ref : abilityItems_) {
    // At once, so the strip's layout never counts a card that is going.
    if (AbilityDeckItemUI* card = ref.get()) world().DestroyImmediate(card->gameObject());
  }
  // Emptied before the record is checked, so no references to destroyed cards remain after an
  // early return.
  abilityItems_.clear();
  const AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  const std::vector<AbilityType>& deck = data->userData().selectAbilities;
  for (const AbilityData& ability : abilities_) {
    // An ability in the deck is shown by its slot, not here: with A, B and C taken and B in the
    // deck, the strip holds A and C.
    if (std::find(deck.begin(), deck.end(), ability.abilityType) != deck.end()) continue;
    engine::GameObject* copy =
        world().Instantiate(itemAbilityPrefab, parentItem ? &parentItem->gameObject() : nullptr);
    AbilityDeckItemUI* card = copy != nullptr ? copy->GetComponent<AbilityDeckItemUI>() : nullptr;
    if (card == nullptr) {
      engine::Log::Warning("upgrade screen: no deck card template {}", itemAbilityPrefab);
      // Gives up instead of going on, since the remaining cards would come from the same template.
      return;
    }
    card->InitView();
    card->SetData(ability);
    // Recorded so that the next rebuild can destroy the card and GetAbilityButton can find it.
    abilityItems_.emplace_back(card);
  }
}

// Works from abilities_ and numberOfBuySlot_ as they stand; it does not read a newly taken ability
// or a newly bought slot from the record.
void DeckAndenergyUpgradeTab::RefreshUIAbility() {
  CheckSlot();
  SetDataAbilities();
}

void DeckAndenergyUpgradeTab::SetEnergyData() {
  const AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  const EnergyDataUI energy = data->GetEnergyDataUI();
  // Levels, prices and currencies are kept because the upgrade taps charge these values, so the
  // player pays the price that was shown.
  levelEnergyProduction_ = energy.levelEnergyProduction;
  levelEnergyCapacity_ = energy.levelEnergyCapacity;
  energyProductionPrice_ = energy.energyProductionPrice;
  energyCapacityPrice_ = energy.energyCapacityPrice;
  typeCurrenyProduction_ = energy.typeCurrencyProduction;
  typeCurrencyCapacity_ = energy.typeCurrencyCapacity;
  if (engine::Label* text = energyProductionText.get()) {
    text->SetText(EnergyProductionText(energy.energyProduction));
  }
  if (engine::Label* text = energyCapacityText.get()) {
    text->SetText(EnergyCapacityText(energy.energyCapacity, maxCapacity_));
  }
  const auto currencySprite = [data](TypeCurrency currency) {
    // A currency other than Gem gets the gold sprite.
    return currency == TypeCurrency::Gem ? data->gemSprite() : data->goldSprite();
  };
  if (engine::UiImage* icon = currencyIconProduction.get()) {
    SetSprite(world(), *icon, currencySprite(typeCurrenyProduction_));
  }
  if (engine::UiImage* icon = currencyIconCapacity.get()) {
    SetSprite(world(), *icon, currencySprite(typeCurrencyCapacity_));
  }
  SetAndCheckPrice(energyProductionPriceText.get(), upgradeEnergyProductionButton.get(),
                   typeCurrenyProduction_, energyProductionPrice_, maxEnergyProduction.get());
  SetAndCheckPrice(energyCapacityPriceText.get(), upgradeEnergyCapacityButton.get(),
                   typeCurrencyCapacity_, energyCapacityPrice_, maxEnergyCapacity.get());
}

void DeckAndenergyUpgradeTab::SetAndCheckPrice(engine::Label* priceText,
                                               engine::Button* upgradeButton, TypeCurrency currency,
                                               int price, engine::GameObject* maxObject) {
  // A price of 0 stands for nothing left to buy: the button gives way to the maximum mark, and the
  // price label is not touched.
  if (price == 0) {
    if (upgradeButton != nullptr) upgradeButton->gameObject().SetActive(false);
    if (maxObject != nullptr) maxObject->SetActive(true);
    return;
  }
  const AppData* data = AppData::Instance(world());
  if (priceText == nullptr || data == nullptr) return;
  priceText->SetText(std::to_string(price));
  // A short balance turns the price red but leaves the button alone, because a tap then leads to
  // the mini shop.
  priceText->SetColor(Balances{data->coin(), data->gem()}.Afford(currency, price)
                          ? engine::Color::White()
                          : kShortColor);
}

void DeckAndenergyUpgradeTab::ShowPopupEquipDeck(const SpriteId& sprite, AbilityType type) {
  PopupDeckUI* popup = popupDeckUI.get();
  if (popup == nullptr) return;
  // The ability and the equip or remove form are set before Show, so the popup opens with its
  // contents in place.
  popup->SetData(sprite, type);
  popup->ShowEquip();
  popup->Show();
}

void DeckAndenergyUpgradeTab::ShowPopupRemoveDeck(const SpriteId& sprite, AbilityType type) {
  PopupDeckUI* popup = popupDeckUI.get();
  if (popup == nullptr) return;
  popup->SetData(sprite, type);
  popup->ShowRemove();
  popup->Show();
}

void DeckAndenergyUpgradeTab::OnClickEquipItem(AbilityType type) {
  AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  // A copy is extended and handed back through SetSelectAbilities, so the record changes through
  // its setter and a refusal below leaves it untouched.
  std::vector<AbilityType> deck = data->userData().selectAbilities;
  // The open slots are the first and those bought: a locked slot is not free.
  if (!DeckHasFreeSlot(deck.size(), numberOfBuySlot_, slotAbilities.size())) {
    // With one slot bought two are open, so a deck that already holds two abilities ends here with
    // the message.
    if (MainUI* home = MainUI::Instance(world())) home->ShowPopupMsg(kNoFreeSlot);
    return;
  }
  // The new ability goes to the end of the deck, after those already chosen. It is added without a
  // search for duplicates, so `type` must come from outside the deck, as the strip's cards do.
  deck.push_back(type);
  data->SetSelectAbilities(std::move(deck));
  CheckSlot();
  SetDataAbilities();
}

void DeckAndenergyUpgradeTab::OnClickUnEquipItem(AbilityType type) {
  AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  // UnEquip works out the new deck, which is stored before the redraws below because both read the
  // deck from the record.
  data->SetSelectAbilities(UnEquip(data->userData().selectAbilities, type));
  CheckSlot();
  SetDataAbilities();
}

// Expects the purchase to be in the record already: it charges nothing and just reads the new
// count. Without a record the old count stays.
void DeckAndenergyUpgradeTab::OnClickBuyAbilitySlot() {
  if (const AppData* data = AppData::Instance(world())) {
    numberOfBuySlot_ = data->userData().numberOfBuyAbilitySlot;
  }
  CheckSlot();
  SetDataAbilities();
}

void DeckAndenergyUpgradeTab::OnUpgradeEnergyProduction() {
  PlayClick(world());
  AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  // The current balances are held against the stored price. If they fall short, the mini shop
  // opens for the currency this upgrade needs and nothing is bought.
  if (!Balances{data->coin(), data->gem()}.Afford(typeCurrenyProduction_, energyProductionPrice_)) {
    if (MainUI* home = MainUI::Instance(world())) home->ShowMiniShop(typeCurrenyProduction_);
    return;
  }
  // Asks for the level after the one shown: at level 3 it buys level 4, at the price stored for
  // that step.
  data->UpgradeEnergyProduction(levelEnergyProduction_ + 1, typeCurrenyProduction_,
                                energyProductionPrice_);
  // Reads the new level and the next price back from the record, so another tap buys the following
  // step; a next price of 0 removes the button.
  SetEnergyData();
}

void DeckAndenergyUpgradeTab::OnUpgradeEnergyCapacity() {
  PlayClick(world());
  AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  if (!Balances{data->coin(), data->gem()}.Afford(typeCurrencyCapacity_, energyCapacityPrice_)) {
    if (MainUI* home = MainUI::Instance(world())) home->ShowMiniShop(typeCurrencyCapacity_);
    return;
  }
  // The same course as for production, with the capacity's own level, price and currency.
  data->UpgradeEnergyCapacity(levelEnergyCapacity_ + 1, typeCurrencyCapacity_,
                              energyCapacityPrice_);
  // Redraws the new capacity against maxCapacity_, which stays as InitView read it.
  SetEnergyData();
}

// Searches the strip alone, so an ability that is in the deck has no button here; the caller must
// be ready for null.
engine::Button* DeckAndenergyUpgradeTab::GetAbilityButton(AbilityType type) const {
  for (const engine::Ref<AbilityDeckItemUI>& ref : abilityItems_) {
    const AbilityDeckItemUI* card = ref.get();
    if (card != nullptr && card->abilityType() == type) return card->GetButton();
  }
  engine::Log::Warning("upgrade screen: no deck card of {} (it is in the deck)", EnumName(type));
  return nullptr;
}

}  // namespace game
