#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/ability_resources.h"
#include "game/data/config/enumerations.h"
#include "game/data/config/price_value.h"

namespace game {

// The face an AbilityItemUI card shows.
enum class AbilityUIMode : std::uint8_t { None = 0, NormalMode = 1, LockMode = 2, InfoMode = 3 };

// An ability card with three faces: normal (the icon, with an equip or remove button), locked
// (a slot's price, with a buy button) and information (damage, cool-down, slow and energy). A
// tap on the card turns it between the normal and information faces. No screen shows it yet;
// it is complete in itself.
class AbilityItemUI : public engine::Component {
 public:
  static constexpr float kFlipSeconds = 0.2f;

  // Scene data.
  engine::Ref<engine::GameObject> normalMode;
  engine::Ref<engine::GameObject> lockMode;
  engine::Ref<engine::GameObject> infoMode;
  engine::Ref<engine::UiImage> iconAbility;
  engine::Ref<engine::UiImage> currencyIcon;
  engine::Ref<engine::Label> energyText;
  engine::Ref<engine::Label> priceText;
  engine::Ref<engine::Label> damageText;
  engine::Ref<engine::Label> coolDownText;
  engine::Ref<engine::Label> slowPercentText;
  engine::Ref<engine::Button> abilityButton;
  engine::Ref<engine::Button> buyButton;
  engine::Ref<engine::Button> equipButton;
  engine::Ref<engine::Button> unEquipButton;
  std::string goldSprite;
  std::string gemSprite;

  void InitView();
  void ChangeMode(AbilityUIMode mode);
  void SetEquip(bool isEquip);
  void SetAbilityData(const AbilityData& ability, bool isEquip);
  void SetLockData(const PriceValue& price);
  void SetDeactive();
  void OnBuyClick();
  void OnAbilityClick();
  void OnEquipClick();
  void OnUnEquipClick();

  AbilityUIMode Mode() const { return mode_; }
  AbilityType abilityType() const { return abilityType_; }
  bool IsEquip() const { return isEquip_; }

 private:
  // Turns `from` away and `to` in about the vertical axis, then shows `next`.
  void Flip(engine::GameObject& from, engine::GameObject& to, AbilityUIMode next);

  float damage_ = 0.0f;
  float slowPercent_ = 0.0f;
  float coolDown_ = 0.0f;
  float energy_ = 0.0f;
  PriceValue priceValue_;
  AbilityUIMode mode_ = AbilityUIMode::None;
  AbilityType abilityType_ = AbilityType::None;
  bool isEquip_ = false;
  SpriteId icon_;
};

}  // namespace game
