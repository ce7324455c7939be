#include "engine/core/world.h"
#include "game/battle/usable_checkpoint.h"
#include "game/data/app_data.h"
#include "game/home/level_map/level_ui.h"
#include "game/home/main_ui.h"
#include "game/home/pre_level/popup_confirm_level.h"
#include "game/home/pre_level/popup_confirm_save_level.h"
#include "game/home/pre_level/popup_suggest_upgrade.h"
#include "game/home/settings/setting_ui.h"
#include "game/scenes/game_scene.h"

// The road from a level or dungeon button into the battle scene.

namespace game {

void MainUI::LoadSeason(int) {
  // Every season opens the same map of all levels.
  LevelUI* map = levelUI.get();
  if (map == nullptr) return;
  map->Show();
  isDrag_ = false;
  map->SetDataAfter(kMapFillDelay);
}

void MainUI::GotToShopFromUpgrade() {
  if (LevelUI* map = levelUI.get()) {
    if (UpgradeScreen* screen = map->GetUpgradeScreen()) screen->Hide();
    map->Hide();
  }
  if (SettingUI* settings = settingUI.get()) settings->Hide();
  OnClickBottomMenu(0);
}

void MainUI::ShowPopupConfirmLevel(const std::string& name, bool dungeon) {
  if (PopupConfirmLevel* popup = popupConfirmLevel.get()) {
    popup->SetData(name, dungeon);
    popup->Show();
  }
}

void MainUI::HidePopupConfirmLevel() {
  if (PopupConfirmLevel* popup = popupConfirmLevel.get(); popup != nullptr && popup->shown()) {
    popup->Hide();
  }
  isDrag_ = true;
}

void MainUI::SetActiveNeedToupgradeConfirmLevel() {
  if (PopupConfirmLevel* popup = popupConfirmLevel.get()) popup->ActiveNeedToUpgrade();
}

void MainUI::ShowSuggestUpgradePopup(const std::string& name, bool dungeon) {
  if (PopupSuggestUpgrade* popup = popupSuggestUprade.get()) popup->SetData(name, dungeon);
}

void MainUI::StartLevelGame(const std::string& name, bool dungeon) {
  AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  // This is all the battle is told: it reads the level, the deck and the upgrades itself.
  data->SetCurrentNameLevel(name, dungeon);
  const LevelData* level = data->GetCurrentLevelData();
  // Dungeons never look at the checkpoint; a damaged one is not offered.
  if (!dungeon && level != nullptr && UsableCheckpoint(*data, *level)) {
    if (PopupConfirmLevel* popup = popupConfirmLevel.get()) popup->Hide();
    if (PopupConfirmSaveLevel* prompt = popupConfirmSaveLevel.get()) {
      prompt->Show();
      return;
    }
  }
  StartLevelWithLoadSave();
}

void MainUI::StartLevelWithLoadSave() {
  world().LoadScene(kGameScene);
}

void MainUI::StartLevelWithoutLoadSave() {
  // A failed delete is logged by the save system.
  if (AppData* data = AppData::Instance(world())) data->saveSystem().DeleteSavGameData();
  world().LoadScene(kGameScene);
}

}  // namespace game
