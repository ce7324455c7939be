#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/event/event.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/data/shared/observer.h"

namespace game {

// The energy that pays for deck abilities: it refills over game time, one unit every
// `timePerSecond` seconds, up to the capacity, and shows the whole units held over the
// capacity ("7/12.5") and a fill. Nothing refills while paused or while the bar is hidden.
class EnergyBarUI : public engine::Component {
 public:
  // Template data.
  engine::Ref<engine::Label> energyText;
  engine::Ref<engine::UiImage> energyBar;

  // Empty and not refilling.
  void InitView();
  // A battle's start: empty, refilling towards `totalEnergy`.
  void SetData(float totalEnergy, float timePerSecond);
  void UpdateView();
  // The amount held becomes `energy` (kept within 0 and the capacity: a checkpoint is outside
  // input), the fraction towards the next unit is lost, and it refills again when below.
  void SetEnergyAmount(int energy);
  // The whole part of the capacity; a capacity with a fraction keeps refilling to it.
  void SetFullEnergy();
  void Show();
  void Hide();
  // `action` gets the whole units held each time they change.
  [[nodiscard]] engine::Subscription SubscribeChangeEnergyAmount(std::function<void(int)> action) {
    return energyCount_.OnValueChange(std::move(action));
  }

  int energyCountRnd() const;
  float energyAmount() const { return energyAmount_; }
  float totalEnergy() const { return totalEnergy_; }
  float timePerSecond() const { return timePerSecond_; }
  bool isActive() const { return isActive_; }
  int energyCount() const { return energyCount_.Value(); }

 protected:
  void FixedUpdate() override;

 private:
  float totalEnergy_ = 0.0f;
  float timePerSecond_ = 0.0f;
  float energyAmount_ = 0.0f;
  bool isActive_ = false;
  Observer<int> energyCount_{0};
};

}  // namespace game
