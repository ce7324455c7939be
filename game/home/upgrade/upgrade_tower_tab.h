#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/locale/localized_label.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/enumerations.h"
#include "game/data/config/tower_resource.h"

namespace game {

class ItemUpgradeTurretLevel;
class UpgradeItem;

// The upgrade screen's tower tab: the four towers; for the selected tower its levels, each
// bought once; for an owned level its upgrade kinds, each bought step by step; the right-hand
// panel with the selected step, and a guide picture that zooms on a tap. All progress is read
// from and written through the data store; the tab keeps only what is selected.
class UpgradeTowerTab : public engine::Component {
 public:
  static constexpr float kSelectSeconds = 0.3f;
  static constexpr float kSelectedTowerScale = 1.2f;
  static constexpr float kRowPopSeconds = 0.25f;
  static constexpr float kRowPopStagger = 0.05f;
  static constexpr float kRowPopFrom = 0.85f;
  static constexpr float kGuideZoomSeconds = 0.3f;
  static constexpr float kGuideZoomScale = 2.5f;
  // Real seconds the guided entry's zoom stays before it closes by itself.
  static constexpr double kGuideAutoCloseDelay = 2.0;

  // Scene data.
  std::vector<engine::Ref<engine::Button>> turretButtons;  // see TowerOfButton
  std::vector<engine::Ref<engine::GameObject>> turretGlows;
  engine::Ref<engine::RectTransform> selectedFrameTower;
  std::vector<engine::Ref<ItemUpgradeTurretLevel>> turretLevels;  // index = tower level index
  std::vector<engine::Ref<UpgradeItem>> upgradeItems;
  engine::Ref<engine::GameObject> lockUpgradeItems;
  // The rows' container; its parent is the whole upgrade panel.
  engine::Ref<engine::RectTransform> parentUpgradeItems;
  engine::Ref<engine::RectTransform> parentGuide;
  engine::Ref<engine::LocalizedLabel> titleLocalize;
  engine::Ref<engine::LocalizedLabel> descriptionLocalize;
  engine::Ref<engine::LocalizedLabel> lockText;
  engine::Ref<engine::LocalizedLabel> titleTurret;
  engine::Ref<engine::Label> titleText;
  engine::Ref<engine::Label> descriptionText;
  engine::Ref<engine::Button> upgradeButton;
  engine::Ref<engine::Button> maxButton;
  engine::Ref<engine::Button> showGuideButton;
  engine::Ref<engine::Button> closeGuideButton;
  engine::Ref<engine::Label> priceUpgrade;
  engine::Ref<engine::UiImage> IconRighPanel;
  engine::Ref<engine::UiImage> currencyImage;

  void InitView();
  void Show();
  void Hide();
  void TowerOnClick(int index);
  void LevelOnclick(int index);
  void ShowPurchaseTurret();
  void OnClickUpgradeItem(int turretLevel, TypeUpgrade upgradeType, int upgradeLevel,
                          TypeCurrency typeCurrency, float price, float upgradePercent);
  void OnUpgrade();
  void RefreshItemns();
  void SetLevelsData(const TowerData& towerData);
  void CheckShowBadgeOrArrow(const TowerData& towerData, int turretLevel);
  void SetActiveBadgeLevel(bool active, int levelIndex);
  void SetActiveArrowMinimumUpgrade(bool active, int levelIndex);
  void ItemsLevelsDeselected();
  void ItemsUpgadeDesected();
  void ItemUpgradeSelected(TypeUpgrade upgradeType);
  void OnShowGuideClick();
  void OnCloseGuideClick();
  // The guided entry's auto-close: runs TimerCloseGuide on this tab and keeps its handle.
  void StartTimerCloseGuide();
  // The level button of level item `indexLevel`, for the home tutorial; null when none.
  engine::Button* GetLevelButton(int indexLevel) const;

  TowerType towerType() const { return towerType_; }
  int turretLevelIndex() const { return turretLevelIndex_; }
  bool guideZoomed() const;

 private:
  engine::Routine TimerCloseGuide();
  const TowerData* SelectedTower() const;
  void BuyTowerLevel();
  // Shows `price` in `currency` on the panel, red while the balance is below it.
  void ShowPanelPrice(TypeCurrency currency, int price);

  TowerType towerType_ = TowerType::Archer;
  int turretLevelIndex_ = -1;
  int upgradeLevel_ = 0;
  TypeUpgrade upgradeType_ = TypeUpgrade::Damage;
  float price_ = 0.0f;
  TypeCurrency typeCurrency_ = TypeCurrency::Gold;
  float upgradePercent_ = 0.0f;
  engine::Vec2 mainGuidePosition_;  // (0, 0): not recorded yet
  engine::RoutineHandle closeGuideTimer_;
};

}  // namespace game
