#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/enumerations.h"
#include "game/data/view_records.h"

namespace game {

// One upgrade kind (damage, fire rate, range, slow, duration) of the tower tab's selected
// level: its icon, name and short description, the steps bought as gold stars, and a badge
// while the next step is affordable or an arrow while the levels won call for it.
class UpgradeItem : public engine::Component {
 public:
  static constexpr float kSelectSeconds = 0.3f;
  static constexpr float kSelectedScale = 1.025f;

  // Scene data.
  engine::Ref<engine::UiImage> icon;
  std::vector<engine::Ref<engine::UiImage>> stars;  // as many as a kind can have steps
  engine::Ref<engine::LocalizedLabel> levelText;
  engine::Ref<engine::LocalizedLabel> titleText;
  engine::Ref<engine::LocalizedLabel> shortDescriptionText;
  engine::Ref<engine::GameObject> glow;
  engine::Ref<engine::Button> cheatResetButton;  // unbound
  engine::Ref<engine::Button> itemButton;
  std::string goldStar;
  std::string grayStar;
  std::string iconDamage;
  std::string iconFireRate;
  std::string iconRange;
  std::string iconSlow;
  std::string iconDuration;
  engine::Ref<engine::GameObject> badge;
  engine::Ref<engine::GameObject> arrowMinimumUpdate;

  void InitView();
  void SetData(TowerType towerType, int turretLevel, const UpgradeTowerUI& upgradeTowerUI);
  void ShowData();
  void OnItemClick();
  void Deselect();

  TypeUpgrade typeUpgrade() const { return upgradeType_; }
  bool active() const { return active_; }
  int upgradeLevel() const { return upgradeLevel_; }
  int goldStars() const { return goldStars_; }

 private:
  bool active_ = false;
  int upgradeLevel_ = 0;
  int turretLevel_ = 0;
  int goldStars_ = 0;
  TypeUpgrade upgradeType_ = TypeUpgrade::Damage;
  TowerType towerType_ = TowerType::None;
  UpgradeTowerUI upgradeTowerUI_;
  TypeCurrency typeCurrency_ = TypeCurrency::Gold;
  std::string sprite_;
};

}  // namespace game
