/*
 * Slides the upgrade page in and out and switches between its tabs. The three ways in share
 * SlideIn and differ in the clock and in what runs on arrival, which starts with the tower tab
 * each time. InitView has to run before them, since it records the resting place both slides use
 * and connects the buttons. Tab contents are built by the tabs' own Show, called from
 * OnTabButtonClick.
 */
#include "game/home/upgrade/upgrade_screen.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "game/data/app_data.h"
#include "game/home/level_map/level_ui.h"
#include "game/home/main_ui.h"
#include "game/home/upgrade/deck_andenergy_upgrade_tab.h"
#include "game/home/upgrade/upgrade_abiility_tab.h"
#include "game/home/upgrade/upgrade_tower_tab.h"
#include "game/prefabs/sprite_loading.h"
#include "game/tutorial/tutorial_ui_manager.h"

namespace game {

UpgradeScreen* UpgradeScreen::Of(engine::World& world) {
  const MainUI* home = MainUI::Instance(world);
  const LevelUI* map = home != nullptr ? home->levelUI.get() : nullptr;
  return map != nullptr ? map->GetUpgradeScreen() : nullptr;
}

DeckAndenergyUpgradeTab* UpgradeScreen::DeckTabOf(engine::World& world) {
  const UpgradeScreen* screen = Of(world);
  return screen != nullptr ? screen->GetDeckAndenergyUpgradeTab() : nullptr;
}

void UpgradeScreen::InitView() {
  // Read before any slide moves the page; taken later, it could record a place halfway through a
  // motion.
  mainPosition = engine::RectTransform::Of(gameObject()).anchoredPosition();
  if (DeckAndenergyUpgradeTab* deck = deckAndEnergyTab.get()) deck->InitView();
  // The listeners outlive this call, so they hold a Ref and test it on each click instead of
  // capturing `this`.
  engine::Ref<UpgradeScreen> self(this);
  for (std::size_t i = 0; i < tabButtons.size(); ++i) {
    engine::Button* button = tabButtons[i].get();
    if (button == nullptr) continue;
    button->onClick().RemoveAllListeners();
    const int index = static_cast<int>(i);
    button->onClick().AddListener([self, index] {
      if (UpgradeScreen* screen = self.get()) screen->OnTabButtonClick(index);
    });
  }
  if (engine::Button* back = backButton.get()) {
    back->onClick().AddListener([self] {
      if (UpgradeScreen* screen = self.get()) screen->Hide();
    });
  }
}

void UpgradeScreen::SlideIn(PopupMotion::Clock clock, std::function<void(UpgradeScreen&)> arrived) {
  engine::Ref<UpgradeScreen> self(this);
  motion_
      .Show(gameObject(), &engine::RectTransform::Of(gameObject()), mainPosition, kSlideSeconds,
            clock)
      .OnComplete([self, arrived = std::move(arrived)] {
        if (UpgradeScreen* screen = self.get()) arrived(*screen);
      });
}

void UpgradeScreen::Show() {
  SlideIn(PopupMotion::Clock::Game, [](UpgradeScreen& screen) {
    screen.OnTabButtonClick(kTowerTab);
    screen.CanShowOfferPackPopup();
  });
}

void UpgradeScreen::ShowWithTurretSelect(int index) {
  SlideIn(PopupMotion::Clock::Real, [index](UpgradeScreen& screen) {
    screen.OnTabButtonClick(kTowerTab);
    // Must follow the tab click: showing the tower tab runs its InitView, which ends by selecting
    // tower 0 and would override an earlier choice.
    if (UpgradeTowerTab* tab = screen.upgradeTowerTab.get()) tab->TowerOnClick(index);
    screen.CanShowOfferPackPopup();
  });
}

void UpgradeScreen::ShowUpgradeWithGuide(int index) {
  SlideIn(PopupMotion::Clock::Real, [index](UpgradeScreen& screen) {
    screen.OnTabButtonClick(kTowerTab);
    if (UpgradeTowerTab* tab = screen.upgradeTowerTab.get()) tab->TowerOnClick(index);
    const AppData* data = AppData::Instance(screen.world());
    // The flag is only read here; TimerOnShowGuide sets it as its first step.
    if (data != nullptr && !data->userData().guideSuggestUpgrade) {
      screen.StartRoutine(screen.TimerOnShowGuide());
    }
  });
}

void UpgradeScreen::Hide() {
  motion_.Hide(gameObject(), &engine::RectTransform::Of(gameObject()), mainPosition, kSlideSeconds,
               PopupMotion::Clock::Game);
  // Runs while the page is still sliding out, as it does not wait for the motion to complete.
  if (LevelUI* map = gameObject().GetComponentInParent<LevelUI>()) map->CheckBadgeUpgrade();
}

void UpgradeScreen::OnTabButtonClick(int index) {
  for (std::size_t i = 0; i < tabButtons.size(); ++i) {
    const bool selected = static_cast<int>(i) == index;
    if (engine::Button* button = tabButtons[i].get()) {
      if (auto* image = button->gameObject().GetComponent<engine::UiImage>()) {
        SetSprite(world(), *image, selected ? redFlag : silverFlag);
      }
    }
    // There may be fewer labels than buttons, so the label list gets its own bound.
    if (i < textTabButtons.size()) {
      if (engine::Label* label = textTabButtons[i].get()) {
        label->SetColor(selected ? yellowColor : silverColor);
      }
    }
  }
  // The buttons are already recoloured at this point, but an index outside 0 to 2 leaves the tabs
  // themselves untouched.
  if (index < kTowerTab || index > kDeckTab) return;
  UpgradeTowerTab* towers = upgradeTowerTab.get();
  UpgradeAbiilityTab* abilities = upgradeAbilityTab.get();
  DeckAndenergyUpgradeTab* deck = deckAndEnergyTab.get();
  // Hide the others first, so that the tab shown is the only one active while it builds.
  if (towers != nullptr && index != kTowerTab) towers->Hide();
  if (abilities != nullptr && index != kAbilityTab) abilities->Hide();
  if (deck != nullptr && index != kDeckTab) deck->Hide();
  // Also runs when the tab is already open, so a second tap rebuilds it; the tower tab then
  // returns to its first tower.
  if (towers != nullptr && index == kTowerTab) towers->Show();
  if (abilities != nullptr && index == kAbilityTab) abilities->Show();
  if (deck != nullptr && index == kDeckTab) deck->Show();
}

void UpgradeScreen::CanShowOfferPackPopup() {
  AppData* data = AppData::Instance(world());
  if (data == nullptr || !data->CheckSinkSource() || data->userData().isCancelOfferPackPopup) {
    return;
  }
  // Over a guided step the popup would lie under the tutorial's mask, its close button with it.
  if (const TutorialUIManager* tutorial = TutorialUIManager::Instance(world());
      tutorial != nullptr && tutorial->Guiding()) {
    return;
  }
  if (MainUI* home = MainUI::Instance(world())) home->CheckAndShowOfferPackForce();
}

void UpgradeScreen::GoToShop() {
  if (MainUI* home = MainUI::Instance(world())) home->GotToShopFromUpgrade();
}

engine::Routine UpgradeScreen::TimerOnShowGuide() {
  // Set before the wait, so another guided entry within the half second finds it set and starts no
  // second routine.
  if (AppData* data = AppData::Instance(world())) data->SetTrueGuideSuggestUpgrade();
  co_await engine::WaitRealSeconds(kGuideZoomDelay);
  // Looked up only after the wait, since the tab may have gone in the meantime.
  if (UpgradeTowerTab* tab = upgradeTowerTab.get()) {
    // The zoom comes first because the timer's routine closes the guide only if it finds it
    // zoomed.
    tab->OnShowGuideClick();
    tab->StartTimerCloseGuide();
  }
}

}  // namespace game
