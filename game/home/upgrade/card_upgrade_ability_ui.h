#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/enumerations.h"
#include "game/data/view_records.h"

namespace game {

// One upgrade kind of the ability tab's selected ability: its icon, name and short
// description, the steps bought as gold stars, the next step's price (or "Max Upgrade") and a
// badge while that step is affordable.
class CardUpgradeAbilityUI : public engine::Component {
 public:
  static constexpr float kSelectSeconds = 0.3f;
  static constexpr float kSelectedScale = 1.025f;

  // Scene data.
  engine::Ref<engine::UiImage> icon;
  engine::Ref<engine::UiImage> currencyIcon;
  engine::Ref<engine::LocalizedLabel> titleText;
  engine::Ref<engine::LocalizedLabel> shortDescriptionText;
  engine::Ref<engine::LocalizedLabel> levelText;
  std::vector<engine::Ref<engine::UiImage>> stars;  // as many as a kind can have steps
  engine::Ref<engine::GameObject> glow;
  engine::Ref<engine::Label> priceText;
  engine::Ref<engine::Button> itemButton;
  engine::Ref<engine::Button> cheatResetButton;  // unbound
  std::string goldStar;
  std::string grayStar;
  engine::Ref<engine::GameObject> badge;
  std::string iconDamage;
  std::string iconDuration;
  std::string iconCoolDown;
  std::string iconFireRate;
  std::string iconSlowPercent;
  std::string iconAreaDamage;

  void InitView();
  void SetData(AbilityType abilityType, const UpgradeAbilityUI& upgradeAbilityUI);
  void ShowDataAbility();
  void OnItemClick();
  void Deselect();

  AbilityItemType typeUpgrade() const { return upgradeType_; }
  bool active() const { return active_; }
  int upgradeLevel() const { return upgradeLevel_; }
  int goldStars() const { return goldStars_; }

 private:
  float price_ = 0.0f;
  bool active_ = false;
  int upgradeLevel_ = 0;
  int goldStars_ = 0;
  AbilityItemType upgradeType_ = AbilityItemType::None;
  AbilityType abilityType_ = AbilityType::None;
  UpgradeAbilityUI upgradeAbilityUI_;
  TypeCurrency typeCurrency_ = TypeCurrency::Gold;
  std::string sprite_;
};

}  // namespace game
