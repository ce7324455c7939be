/*
 * Takes a press on a consumable item through payment, a start delay and a timed effect. Press asks
 * CheckPottionAndCanUse, Active pays and starts the StartDelay task, and that task sets isActive_
 * and calls the kind's SetActive. The fixed step then counts time_ up to duration_, and Deactive
 * frees the button. Both free_ and the price label are refreshed in UpdateSourcePottion, so it has
 * to run after the gifts or the potion balance change.
 */
#include "game/battle/base_consumable_ability.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/world.h"
#include "game/battle/game_manager.h"
#include "game/battle/map_loader.h"
#include "game/battle/wave_manager.h"
#include "game/battle_ui/ability_panel.h"
#include "game/battle_ui/bind_click.h"
#include "game/battle_ui/game_ui.h"
#include "game/data/app_data.h"
#include "game/services/analytics_manager.h"

namespace game {

void BaseConsumableAbility::Init(const ConsumableAbilityData& data) {
  prices_ = data.Prices;
  abilityType_ = data.ConsumableAbilityType;
  duration_ = data.Duration;
  damagePercent_ = data.DamagePercent;
  shirinkPercent_ = data.ShirinkPercent;
  fireRatePercent_ = data.FireRatePercent;
  moneyPercent_ = data.MoneyPercent;
  isActive_ = false;
  time_ = 0.0f;
  // Fits the price step already held to the new list, which may be shorter than the one before.
  SetPriceIndex(priceIndex_);
  BindClick(button, *this, &BaseConsumableAbility::Press);
}

void BaseConsumableAbility::Press() {
  if (CheckPottionAndCanUse()) Active();
}

std::int64_t BaseConsumableAbility::PotionBalance() const {
  const AppData* data = AppData::Instance(world());
  // With no player data the balance counts as 0.
  return data != nullptr ? data->potion() : 0;
}

int BaseConsumableAbility::CurrentPrice() const {
  // SetPriceIndex keeps the index inside the list, so only the empty list needs a check here.
  return prices_.empty() ? 0 : prices_[static_cast<std::size_t>(priceIndex_)];
}

bool BaseConsumableAbility::CheckPottionAndCanUse() {
  if (isActive_) return false;
  // The configuration check refuses an item without prices; such an item is never sold.
  if (prices_.empty()) return false;
  // A held free use passes whatever the balance is.
  if (free_ || PotionBalance() >= CurrentPrice()) return true;
  if (GameUI* ui = GameUI::Instance(world())) ui->ShowPopupExchangePotion();
  return false;
}

void BaseConsumableAbility::Active() {
  AppData* data = AppData::Instance(world());
  // The free flag and the price are read before the step below. With prices 10, 20, 30 at index 0
  // this use costs 10, although CurrentPrice reads 20 from then on.
  const bool freeUse = free_;
  const int price = freeUse ? 0 : CurrentPrice();
  // The last price repeats.
  if (!freeUse) SetPriceIndex(priceIndex_ + 1);

  const BattleContext* battle = BattleContext::Instance(world());
  const int wave =
      battle != nullptr && battle->waveManager ? battle->waveManager->CurrentWaveIndex() : 0;
  AnalyticsManager::UseConsumableAbility(data != nullptr ? data->currentNameLevel() : "", wave,
                                         abilityType_);
  if (freeUse && data != nullptr) data->UseFreeConsumableAbility(abilityType_);
  // The bag learns the new step before the payment, so that the refresh the payment sets off
  // already works with the next price.
  if (GameUI* ui = GameUI::Instance(world()); ui != nullptr && ui->abilityPanel) {
    ui->abilityPanel->SetIndexPriceAllConsumableAbility(priceIndex_, duration_, freeUse);
  }
  // The spend's change event refreshes every item's price.
  if (!freeUse && data != nullptr) data->UseConsumableAbility(price);
  // isActive_ stays false during the start delay, so the locked button is what holds off a second
  // press until the effect begins.
  if (engine::Button* pressed = button.get()) pressed->SetInteractable(false);

  // At speed 2 or 6 the delay stretches in game time, so that it lasts the same real time.
  const float scale = world().time().timeScale();
  // At a scale of 2 the wait is 2.5 * 2 = 5 game seconds, which pass in 2.5 real ones.
  starting_ = true;
  // A task rather than a routine: the effect starts even if the bag's column is hidden.
  world().StartTask(*this, StartDelay(scale > 1.0f ? kStartDelay * scale : kStartDelay));
}

engine::Routine BaseConsumableAbility::StartDelay(float gameSeconds) {
  co_await engine::WaitSeconds(gameSeconds);
  starting_ = false;
  isActive_ = true;
  time_ = 0.0f;
  if (!particlePrefab.empty()) {
    // An effect object still held from earlier goes first, so the item owns one at most.
    if (engine::GameObject* old = particle_.get()) world().Destroy(*old);
    const GameManager* manager = GameManager::Instance(world());
    const engine::Vec3 scale = manager != nullptr && manager->mapLoader
                                   ? manager->mapLoader->GetMapBackgroundScale()
                                   : engine::Vec3::One();
    particle_ = world().Instantiate(particlePrefab, nullptr, {}, 0.0f, scale);
  }
  if (engine::UiImage* slider = sliderImage.get()) slider->SetFillAmount(1.0f);
  // Called last, so the kind's effect starts with isActive_ set and time_ at 0.
  SetActive();
}

void BaseConsumableAbility::FixedUpdate() {
  if (!isActive_) return;
  time_ += world().time().fixedDeltaTime();
  if (engine::UiImage* slider = sliderImage.get()) {
    // Falls from 1 to 0: 3 s into a 12 s effect it is 0.75. The last step can overshoot the
    // duration, hence the floor at 0, and a duration of 0 shows empty without dividing.
    slider->SetFillAmount(duration_ > 0.0f ? std::max(0.0f, 1.0f - time_ / duration_) : 0.0f);
  }
  if (time_ >= duration_) Deactive();
}

void BaseConsumableAbility::Deactive() {
  if (engine::UiImage* slider = sliderImage.get()) slider->SetFillAmount(0.0f);
  if (engine::Button* pressable = button.get()) pressable->SetInteractable(true);
  isActive_ = false;
  time_ = 0.0f;
  if (engine::GameObject* effect = particle_.get()) world().Destroy(*effect);
  // Dropped at once, so particle() reads null as soon as the effect has ended.
  particle_ = {};
}

void BaseConsumableAbility::UpdateSourcePottion(std::int64_t pottionSource) {
  const AppData* data = AppData::Instance(world());
  free_ = data != nullptr && data->HasFreeConsumableAbility(abilityType_);
  if (engine::GameObject* group = parentFree.get()) group->SetActive(free_);
  if (engine::GameObject* group = parentPrice.get()) group->SetActive(!free_);
  // The hidden price label keeps its old text while a free use is held; the first refresh after
  // that writes it anew.
  if (free_) return;
  if (engine::Label* label = priceText.get()) {
    const int price = CurrentPrice();
    label->SetText(fmt::format("{}", price));
    // A balance equal to the price counts as enough, as it does in CheckPottionAndCanUse.
    label->SetColor(pottionSource < price ? kShortColor : kAffordableColor);
  }
}

// An empty list would make the last index -1; raising it to 0 keeps the clamp's bounds in order
// and the index at 0.
void BaseConsumableAbility::SetPriceIndex(int priceIndex) {
  const int last = std::max(0, static_cast<int>(prices_.size()) - 1);
  priceIndex_ = std::clamp(priceIndex, 0, last);
}

}  // namespace game
