#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/consumable_ability_resource.h"
#include "game/data/config/enumerations.h"

namespace game {

// One potion-paid power-up in the consumables bag: its button with the price (or a free mark
// while a win-streak gift of its kind is held), and the timed effect it starts. A taken press
// pays, tells the bag, and after a short start delay the kind's effect runs for `duration`
// seconds of game time under the button's radial timer. The bag makes one per configuration
// record and shares one price step among them all.
class BaseConsumableAbility : public engine::Component {
 public:
  // Seconds between the press and the effect, in real time at any speed of 1 or more (the
  // wizard crosses the screen meanwhile).
  static constexpr float kStartDelay = 2.5f;
  static constexpr engine::Color kShortColor{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr engine::Color kAffordableColor = engine::Color::White();

  // Template data.
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Label> priceText;
  engine::Ref<engine::UiImage> iconImage;
  // Radial timer: full when the effect starts, empty when it ends.
  engine::Ref<engine::UiImage> sliderImage;
  // The effect shown over the map while running (empty: none).
  std::string particlePrefab;
  // Shown while a free use is held, in place of the price group.
  engine::Ref<engine::GameObject> parentFree;
  engine::Ref<engine::GameObject> parentPrice;

  // Takes the record's values, clears the running state and makes Press the button's one
  // press handler.
  virtual void Init(const ConsumableAbilityData& data);
  // The button's press: taken (Active) only when CheckPottionAndCanUse allows it.
  void Press();
  // A taken press: pays (or spends the free use), steps the price, tells the bag, locks the
  // button and starts the start delay.
  virtual void Active();
  // Ends the running state: timer empty, button pressable again, effect object gone. The
  // shrinker's and the turret boost's effects keep their own timers; a pending start delay
  // still starts its effect.
  virtual void Deactive();
  // Shows the free mark, or the price in red while `pottionSource` does not cover it.
  void UpdateSourcePottion(std::int64_t pottionSource);
  // Within this item's prices: a negative step reads 0, one past the end the last.
  void SetPriceIndex(int priceIndex);

  ConsumableAbilityType AbilityType() const { return abilityType_; }
  int PriceIndex() const { return priceIndex_; }
  // The potions the next paid use costs.
  int CurrentPrice() const;
  const std::vector<int>& prices() const { return prices_; }
  float duration() const { return duration_; }
  bool isActive() const { return isActive_; }
  bool free() const { return free_; }
  // Seconds the effect has run.
  float time() const { return time_; }
  // A press was taken and its effect has not started yet.
  bool starting() const { return starting_; }
  engine::GameObject* particle() const { return particle_.get(); }

 protected:
  void FixedUpdate() override;
  // The kind's effect, started when the start delay ends.
  virtual void SetActive() = 0;
  // True when the press may be taken: not running, and a free use held or the potions
  // enough. Short of potions it opens the potion exchange instead.
  bool CheckPottionAndCanUse();

  float duration_ = 0.0f;
  float damagePercent_ = 0.0f;
  float shirinkPercent_ = 0.0f;
  float fireRatePercent_ = 0.0f;
  float moneyPercent_ = 0.0f;

 private:
  engine::Routine StartDelay(float gameSeconds);
  std::int64_t PotionBalance() const;

  engine::Ref<engine::GameObject> particle_;
  bool isActive_ = false;
  ConsumableAbilityType abilityType_ = ConsumableAbilityType::Shirinker;
  std::vector<int> prices_;
  int priceIndex_ = 0;
  float time_ = 0.0f;
  bool free_ = false;
  bool starting_ = false;
};

}  // namespace game
