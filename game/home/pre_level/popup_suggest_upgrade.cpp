/*
 * Asks whether to play a level anyway or upgrade towers first. SetData stores the level's name and
 * kind and shows the popup at once, so callers need no separate Show. Play passes the stored pair
 * to MainUI; the other button closes the popup and opens the upgrade screen with its guide.
 */
#include "game/home/pre_level/popup_suggest_upgrade.h"

#include <utility>

#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/home/level_map/level_ui.h"
#include "game/home/main_ui.h"
#include "game/services/audio_manager.h"

namespace game {

namespace {

constexpr int kTowerTab = 0;

}  // namespace

void PopupSuggestUpgrade::InitView() {
  BindClick(playButton, *this, &PopupSuggestUpgrade::OnPlayClick);
  BindClick(goToUpgradeButton, *this, &PopupSuggestUpgrade::OnGoToUpgradeClick);
}

void PopupSuggestUpgrade::SetData(std::string name, bool dungeon) {
  nameLevel_ = std::move(name);
  isDungeon_ = dungeon;
  Show();
}

void PopupSuggestUpgrade::Show() {
  // Both slides use real time, so they also run while game time is stopped.
  motion_.Show(gameObject(), popup.get(), mainPosition, kShowSeconds, PopupMotion::Clock::Real);
}

void PopupSuggestUpgrade::Hide() {
  motion_.Hide(gameObject(), popup.get(), mainPosition, kHideSeconds, PopupMotion::Clock::Real);
}

void PopupSuggestUpgrade::OnPlayClick() {
  if (AudioManager* audio = AudioManager::Instance(world())) audio->Click();
  // The popup stays up until the scene changes, beneath the continue prompt too.
  if (MainUI* home = MainUI::Instance(world())) home->StartLevelGame(nameLevel_, isDungeon_);
}

void PopupSuggestUpgrade::OnGoToUpgradeClick() {
  // Hidden first, so the popup closes even when the home, its map or the upgrade screen cannot be
  // found.
  Hide();
  MainUI* home = MainUI::Instance(world());
  LevelUI* map = home != nullptr ? home->levelUI.get() : nullptr;
  if (UpgradeScreen* screen = map != nullptr ? map->GetUpgradeScreen() : nullptr) {
    screen->ShowUpgradeWithGuide(kTowerTab);
  }
}

}  // namespace game
