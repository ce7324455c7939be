#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/enumerations.h"
#include "game/data/config/tower_resource.h"

namespace game {

// One tower of the pre-level popup: its picture, a mark for each tower level the level allows,
// and an arrow when the tower lags behind the upgrades the level expects. A tap opens the
// upgrade screen on that tower.
class WeaponItem : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::UiImage> weaponImage;
  std::vector<engine::Ref<engine::UiImage>> levelImages;  // one mark per tower level
  engine::Ref<engine::GameObject> arrowMinimumUpgrade;
  engine::Color availableColor;    // the marks of the levels the level allows
  engine::Color unavailableColor;  // the others keep it from the template
  engine::Ref<engine::Button> weaponButton;

  // `maxTurretlevel` tower levels are allowed; `level` is the chosen level's number.
  void SetData(TowerType type, int maxTurretlevel, int level);
  void CheckShowBadgeOrArrow(const TowerData& tower, int turretLevel, int level);
  void OnWeaponClick();

  TowerType towerType() const { return towerType_; }
  bool activeMinimumUpgrade() const { return activeMinimumUpgrade_; }

 private:
  TowerType towerType_ = TowerType::None;
  bool activeMinimumUpgrade_ = false;
};

}  // namespace game
