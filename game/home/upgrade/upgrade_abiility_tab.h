#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/ability_resources.h"
#include "game/data/config/enumerations.h"

namespace game {

class AbilityTabButtonUI;
class CardUpgradeAbilityUI;

// The upgrade screen's ability tab: a button per taken ability (with its energy cost), and for
// the selected ability a card per upgrade kind, bought step by step; the right-hand panel shows
// the selected step. Purchases go through the data store, which also completes the ability's
// upgrade missions.
class UpgradeAbiilityTab : public engine::Component {
 public:
  static constexpr float kRowPopSeconds = 0.25f;
  static constexpr float kRowPopStagger = 0.05f;
  static constexpr float kRowPopFrom = 0.85f;

  // Scene data.
  std::string abilityPrefab;  // template of a tab button
  engine::Ref<engine::RectTransform> parentAbility;
  engine::Ref<engine::LocalizedLabel> titleLocalize;
  engine::Ref<engine::LocalizedLabel> descriptionLocalize;
  engine::Ref<engine::Label> titleText;
  engine::Ref<engine::Label> descriptionText;
  engine::Ref<engine::Label> energyText;
  engine::Ref<engine::Button> upgradeButton;
  engine::Ref<engine::Button> maxButton;
  engine::Ref<engine::Label> priceUpgrade;
  engine::Ref<engine::UiImage> iconRightPanel;
  engine::Ref<engine::UiImage> currencyImage;
  std::vector<engine::Ref<CardUpgradeAbilityUI>> upgradeItems;
  engine::Ref<engine::RectTransform> parentUpgradeItems;

  void InitView();
  void Show();
  void Hide();
  void AbilityOnclick(AbilityType type);
  void DeselectUpgradeItems();
  void OnClickUpgradeItem(AbilityType abilityType, AbilityItemType upgradeType, int upgradeLevel,
                          TypeCurrency typeCurrency, float price, float upgradePercent);
  void OnUpgrade();
  void RefreshItemns();
  void ItemUpgradeSelected(AbilityItemType upgradeType);

  AbilityType abilityType() const { return abilityType_; }
  const std::vector<engine::Ref<AbilityTabButtonUI>>& tabButtons() const { return tabButtons_; }

 private:
  // The shown tab button of `type`, or null.
  AbilityTabButtonUI* ButtonOf(AbilityType type) const;

  std::vector<AbilityData> abilities_;
  std::vector<engine::Ref<AbilityTabButtonUI>> tabButtons_;
  AbilityType abilityType_ = AbilityType::None;
  int upgradelevel_ = 0;
  AbilityItemType upgradeType_ = AbilityItemType::None;
  float price_ = 0.0f;
  TypeCurrency typeCurrency_ = TypeCurrency::Gold;
  float upgradePercecnt_ = 0.0f;
};

}  // namespace game
