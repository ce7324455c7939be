#include "game/battle_ui/energy_bar_ui.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/locale/invariant_format.h"

namespace game {

void EnergyBarUI::InitView() {
  isActive_ = false;
  energyAmount_ = 0.0f;
  UpdateView();
}

void EnergyBarUI::SetData(float totalEnergy, float timePerSecond) {
  totalEnergy_ = totalEnergy;
  timePerSecond_ = timePerSecond;
  isActive_ = true;
  energyAmount_ = 0.0f;
  UpdateView();
}

int EnergyBarUI::energyCountRnd() const {
  return static_cast<int>(std::floor(energyAmount_));
}

void EnergyBarUI::FixedUpdate() {
  if (!isActive_) return;
  // A bar without a refill time (the configuration forbids it) fills at once rather than
  // dividing by zero.
  energyAmount_ = timePerSecond_ > 0.0f
                      ? energyAmount_ + world().time().fixedDeltaTime() / timePerSecond_
                      : std::max(energyAmount_, totalEnergy_);
  UpdateView();
}

void EnergyBarUI::UpdateView() {
  const int whole = energyCountRnd();
  if (engine::Label* text = energyText.get()) {
    text->SetText(fmt::format("{}/{}", whole, engine::FormatShortest(totalEnergy_)));
  }
  const float fill = totalEnergy_ > 0.0f ? energyAmount_ / totalEnergy_ : 1.0f;
  if (engine::UiImage* bar = energyBar.get()) bar->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
  energyCount_.SetValue(whole);
  // The amount is not cut back: the last step may pass the capacity by a fraction.
  if (energyAmount_ >= totalEnergy_) isActive_ = false;
}

void EnergyBarUI::SetEnergyAmount(int energy) {
  energyAmount_ = std::clamp(static_cast<float>(energy), 0.0f, std::max(totalEnergy_, 0.0f));
  // A capacity with a fraction holds at most its whole part in whole units.
  energyAmount_ = std::floor(energyAmount_);
  UpdateView();
  if (energyAmount_ < totalEnergy_) isActive_ = true;
}

void EnergyBarUI::SetFullEnergy() {
  energyAmount_ = std::floor(totalEnergy_);
  UpdateView();
  if (energyAmount_ < totalEnergy_) isActive_ = true;
}

void EnergyBarUI::Show() {
  gameObject().SetActive(true);
}

void EnergyBarUI::Hide() {
  gameObject().SetActive(false);
}

}  // namespace game
