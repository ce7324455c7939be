#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/config_types.h"
#include "game/data/config/enumerations.h"

namespace game {

// One level of the tower tab's selected tower: its picture, "purchased" or its price, a badge
// while it can be bought and afforded, an arrow while an upgrade of it is called for; faded
// while the level before it is not owned.
class ItemUpgradeTurretLevel : public engine::Component {
 public:
  static constexpr float kSelectSeconds = 0.3f;
  static constexpr float kSelectedScale = 1.05f;

  // Scene data.
  engine::Ref<engine::Button> levelButton;
  engine::Ref<engine::GameObject> glow;
  engine::Ref<engine::UiImage> iconLevelSprite;
  engine::Ref<engine::UiImage> iconCurrency;
  engine::Ref<engine::LocalizedLabel> priceText;
  engine::Ref<engine::GameObject> badge;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::GameObject> arrowMinimumUpgrade;

  void InitView();
  void SetData(TowerType towerType, int turretLevel, const SpriteId& sprite);
  void SetActiveBadge(bool active);
  // Showing the arrow also hides the badge.
  void SetActiveArrowMinimumUpgrade(bool active);
  // Faded to 0.4 when `behind`; that also hides the badge.
  void SetLock(bool behind);
  void OnClickLevelButton();
  void Selected();
  void UnSelected();
  engine::Button* GetButton() const { return levelButton.get(); }

  // The player does not own this level.
  bool IsLock() const { return isLock_; }
  int turretLevel() const { return turretLevel_; }
  TowerType towerType() const { return towerType_; }

 private:
  void ScaleTo(float scale);

  int turretLevel_ = 0;
  TowerType towerType_ = TowerType::None;
  bool isLock_ = false;
};

}  // namespace game
