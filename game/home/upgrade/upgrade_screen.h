#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/home/popup_motion.h"
#include "game/home/upgrade/deck_andenergy_upgrade_tab.h"
#include "game/home/upgrade/upgrade_abiility_tab.h"
#include "game/home/upgrade/upgrade_tower_tab.h"

namespace game {

// The level map's full-screen page on which the player spends gold and gems on permanent
// progress: the tower tab (0), the ability tab (1) and the deck and energy tab (2). It holds no
// progress of its own; every tab rebuilds itself from the data store each time it is shown.
// It comes from the map's upgrade button (Show), a tower of the pre-level popup
// (ShowWithTurretSelect) and the upgrade suggestion (ShowUpgradeWithGuide).
class UpgradeScreen : public engine::Component {
 public:
  static constexpr int kTowerTab = 0;
  static constexpr int kAbilityTab = 1;
  static constexpr int kDeckTab = 2;
  static constexpr float kSlideSeconds = 0.1f;
  // Real seconds from a guided entry to the guide's zoom.
  static constexpr double kGuideZoomDelay = 0.5;

  // Scene data.
  engine::Ref<UpgradeTowerTab> upgradeTowerTab;
  engine::Ref<UpgradeAbiilityTab> upgradeAbilityTab;
  engine::Ref<DeckAndenergyUpgradeTab> deckAndEnergyTab;
  std::string redFlag;     // the selected tab button's sprite
  std::string silverFlag;  // an unselected one's
  engine::Color yellowColor;
  engine::Color silverColor;
  std::vector<engine::Ref<engine::Button>> tabButtons;  // index = tab index
  std::vector<engine::Ref<engine::Label>> textTabButtons;
  engine::Ref<engine::Button> backButton;
  engine::Vec2 mainPosition;  // the resting place, taken by InitView

  // The home's upgrade screen (the level map's) and its deck tab; null outside the home.
  static UpgradeScreen* Of(engine::World& world);
  static DeckAndenergyUpgradeTab* DeckTabOf(engine::World& world);

  UpgradeTowerTab* GetUpgradeTowerTab() const { return upgradeTowerTab.get(); }
  UpgradeAbiilityTab* GetUpgradeAbiilityTab() const { return upgradeAbilityTab.get(); }
  DeckAndenergyUpgradeTab* GetDeckAndenergyUpgradeTab() const { return deckAndEnergyTab.get(); }

  // Once, from the level map's set-up, which then hides the screen.
  void InitView();
  // Slides in on game time; then tab 0 and the forced offer check.
  void Show();
  // Slides in on real time; then tab 0 on the tower of button `index` and the offer check.
  void ShowWithTurretSelect(int index);
  // As ShowWithTurretSelect, without the offer check; the first such entry in the player's
  // life zooms the tower tab's guide.
  void ShowUpgradeWithGuide(int index);
  // Slides out; the level map's upgrade badge is refreshed at once.
  void Hide();
  void OnTabButtonClick(int index);
  // Opens the offer popup when the next upgrades cost more than the player has, unless the
  // player turned the offers down.
  void CanShowOfferPackPopup();
  void GoToShop();

  bool shown() const { return motion_.shown(); }

 private:
  // Slides in on `clock`, then runs `arrived` (unless the screen is hidden meanwhile).
  void SlideIn(PopupMotion::Clock clock, std::function<void(UpgradeScreen&)> arrived);
  engine::Routine TimerOnShowGuide();

  PopupMotion motion_;
};

}  // namespace game
