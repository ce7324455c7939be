/*
 * Builds the row of ability buttons from the deck and keeps their affordable state in step with
 * the whole energy units the bar reports. InitView has to run before SetData, because it sets up
 * the bar and empties the button list. Refills then arrive from the bar through the subscription
 * in ChangeEnergyCount, while spending goes the other way, from ActiveAbility to the bar.
 * ResetEnergy rebuilds the row from the deck that SetData kept.
 */
#include "game/battle_ui/ability_panel.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/data/app_data.h"

namespace game {

void AbilityPanel::InitView() {
  if (EnergyBarUI* bar = energyBarUI.get()) {
    bar->InitView();
    engine::Ref<AbilityPanel> self(this);
    // Subscribed before SetData below, so that no change of the amount is missed. The lambda holds
    // a handle, so a call after the panel is gone does nothing.
    energySubscription_ = bar->SubscribeChangeEnergyAmount([self](int value) {
      if (AbilityPanel* panel = self.get()) panel->ChangeEnergyCount(value);
    });
    const AppData* data = AppData::Instance(world());
    bar->SetData(data != nullptr ? data->GetEnergyCapacity() : 0.0f,
                 data != nullptr ? data->GetEnergyPerSecond() : 0.0f);
  }
  if (PanelConsumableAbility* bag = panelConsumableAbility.get()) bag->InitView();
  abilityButtons_.clear();
}

// The first matching record wins. A percent of 20 on a cooldown of 10 gives 10 + 10 * -0.2 = 8.
float AbilityPanel::CoolDownOf(const AbilityData& ability) const {
  const AppData* data = AppData::Instance(world());
  if (data == nullptr) return ability.coolDown;
  for (const UpgradeAbilityData& record : data->userData().UpgradeAbilityDatas) {
    if (record.abilityType == ability.abilityType &&
        record.typeUpgrade == AbilityItemType::CoolDown) {
      return ability.coolDown + ability.coolDown * (record.percent * -0.01f);
    }
  }
  return ability.coolDown;
}

void AbilityPanel::SetData(const std::vector<AbilityData>& deck) {
  // ResetEnergy passes abilityDatas_ itself, so this can be a self-assignment, which leaves the
  // vector as it was. Clearing it first would empty the deck.
  abilityDatas_ = deck;
  abilityButtons_.clear();
  if (deck.empty()) {
    if (EnergyBarUI* bar = energyBarUI.get()) bar->Hide();
    return;
  }
  engine::GameObject* holder = parent ? &parent->gameObject() : &gameObject();
  for (const AbilityData& ability : deck) {
    engine::GameObject* made = world().Instantiate(abilityButtonPrefab, holder);
    AbilityButton* button = made != nullptr ? made->GetComponent<AbilityButton>() : nullptr;
    // A prefab that yields no AbilityButton is skipped, so a button's index can be lower than its
    // ability's index in the deck.
    if (button == nullptr) continue;
    button->InitView();
    button->SetData(ability.abilityType, ability.icon, CoolDownOf(ability), ability.energy);
    // The cost shows red from the start while the energy held does not cover it (the bar
    // tells only of changes).
    button->SetActive(energyCount_ >= ability.energy);
    abilityButtons_.emplace_back(button);
  }
}

void AbilityPanel::ChangeEnergyCount(int value) {
  energyCount_ = value;
  for (const auto& ref : abilityButtons_) {
    if (AbilityButton* button = ref.get()) button->SetActive(value >= button->Energy());
  }
}

void AbilityPanel::HideHighlights() {
  for (const auto& ref : abilityButtons_) {
    if (AbilityButton* button = ref.get()) button->HideHighlight();
  }
}

// With 7.6 held the count is 7, so a cost of 3 leaves the bar at exactly 4. The bar reports that
// change to ChangeEnergyCount, which updates the buttons but leaves the list this loop walks
// untouched.
void AbilityPanel::ActiveAbility(AbilityType type) {
  for (const auto& ref : abilityButtons_) {
    AbilityButton* button = ref.get();
    if (button == nullptr || button->abilityType() != type) continue;
    // The whole units left: what was gathered towards the next unit is lost.
    energyCount_ -= button->Energy();
    if (EnergyBarUI* bar = energyBarUI.get()) bar->SetEnergyAmount(energyCount_);
    button->Active();
  }
}

// The bar goes first: its drop to 0 reaches energyCount_ through the subscription, and SetData at
// the end compares that count with each cost. The old buttons are destroyed before SetData clears
// the list that refers to them.
void AbilityPanel::ResetEnergy() {
  if (EnergyBarUI* bar = energyBarUI.get()) {
    const AppData* data = AppData::Instance(world());
    bar->SetData(data != nullptr ? data->GetEnergyCapacity() : 0.0f,
                 data != nullptr ? data->GetEnergyPerSecond() : 0.0f);
  }
  RestartConsumableAbility();
  for (const auto& ref : abilityButtons_) {
    AbilityButton* button = ref.get();
    if (button == nullptr) continue;
    // Out of the row at once; the object goes at the end of the frame.
    button->gameObject().SetActive(false);
    world().Destroy(button->gameObject());
  }
  SetData(abilityDatas_);
}

void AbilityPanel::SetFullEnergy() {
  if (EnergyBarUI* bar = energyBarUI.get()) bar->SetFullEnergy();
}

std::vector<AbilityDataSave> AbilityPanel::GetTimeAbilities() const {
  std::vector<AbilityDataSave> times;
  for (const auto& ref : abilityButtons_) {
    if (const AbilityButton* button = ref.get()) {
      times.push_back({button->abilityType(), button->GetTime()});
    }
  }
  return times;
}

// NaN and infinity fail isfinite and read 0 as well. If two entries name the same kind, both go to
// the same button and the later one stays.
void AbilityPanel::SetTimeAbilities(const std::vector<AbilityDataSave>& times) {
  for (const AbilityDataSave& saved : times) {
    for (const auto& ref : abilityButtons_) {
      AbilityButton* button = ref.get();
      if (button == nullptr || button->abilityType() != saved.abilityType) continue;
      button->SetTimeSlider(
          std::isfinite(saved.timeSlider) && saved.timeSlider > 0.0f ? saved.timeSlider : 0.0f);
      break;
    }
  }
}

void AbilityPanel::SetEnergyAmount(int energy) {
  EnergyBarUI* bar = energyBarUI.get();
  if (bar == nullptr) {
    energyCount_ = energy;
    return;
  }
  // With a capacity of 12.5, a request for 20 leaves 12 in the bar and in the count.
  bar->SetEnergyAmount(energy);
  // The bar keeps a damaged value within 0 and its capacity; the count follows it.
  energyCount_ = bar->energyCountRnd();
}

engine::Button* AbilityPanel::GetAbilityButton(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= abilityButtons_.size()) return nullptr;
  AbilityButton* button = abilityButtons_[static_cast<std::size_t>(index)].get();
  return button != nullptr ? button->GetButton() : nullptr;
}

// --- the consumables bag ---

void AbilityPanel::RestartConsumableAbility() {
  if (PanelConsumableAbility* bag = panelConsumableAbility.get()) bag->RestartLevel();
}

// Without a bag the list is empty, which SetIndexPriceConsumableAbilities skips when it is handed
// back.
std::vector<int> AbilityPanel::GetIndexPriceConsumableAbilities() const {
  const PanelConsumableAbility* bag = panelConsumableAbility.get();
  return bag != nullptr ? bag->GetPriceIndexItems() : std::vector<int>{};
}

void AbilityPanel::SetIndexPriceConsumableAbilities(const std::vector<int>& indices) {
  if (indices.empty()) return;
  if (PanelConsumableAbility* bag = panelConsumableAbility.get()) bag->SetPriceIndexItems(indices);
}

void AbilityPanel::SetIndexPriceAllConsumableAbility(int indexPrice, float duration, bool free) {
  if (PanelConsumableAbility* bag = panelConsumableAbility.get()) {
    bag->UpdatePriceIndex(indexPrice, duration, free);
  }
}

void AbilityPanel::UnLockConsumableAbility() {
  if (PanelConsumableAbility* bag = panelConsumableAbility.get()) bag->UnLock();
}

}  // namespace game
