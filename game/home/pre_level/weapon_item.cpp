/*
 * Fills one tower entry of the pre-level popup and routes its tap to the upgrade screen. SetData
 * looks the tower up, then walks the allowed tower levels, colouring a mark and testing for lag at
 * each one. The first lag found turns on the arrow and also tells the home UI, so the warning
 * reaches beyond this item.
 */
#include "game/home/pre_level/weapon_item.h"

#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/home/level_map/level_ui.h"
#include "game/home/main_ui.h"
#include "game/home/pre_level/pre_level_rules.h"
#include "game/prefabs/sprite_loading.h"

namespace game {

void WeaponItem::SetData(TowerType type, int maxTurretlevel, int level) {
  towerType_ = type;
  activeMinimumUpgrade_ = false;
  // Bound before the tower lookup, so the button responds even when no tower data is found.
  BindClick(weaponButton, *this, &WeaponItem::OnWeaponClick);
  const AppData* data = AppData::Instance(world());
  const TowerData* tower = data != nullptr ? data->GetTowerData(type) : nullptr;
  if (tower == nullptr) return;
  if (engine::UiImage* image = weaponImage.get()) SetSprite(world(), *image, tower->sprite);
  // Tower levels count from 0: a limit of 2 colours marks 0 and 1 and leaves later ones untouched.
  // The second bound covers a scene with fewer marks than allowed levels.
  for (int k = 0; k < maxTurretlevel && k < static_cast<int>(levelImages.size()); ++k) {
    if (engine::UiImage* mark = levelImages[static_cast<std::size_t>(k)].get()) {
      mark->SetColor(availableColor);
    }
    CheckShowBadgeOrArrow(*tower, k, level);
  }
}

void WeaponItem::CheckShowBadgeOrArrow(const TowerData& tower, int turretLevel, int level) {
  // One lagging level is enough; later levels skip the test, so the home is told at most once per
  // SetData.
  if (activeMinimumUpgrade_) return;
  const AppData* data = AppData::Instance(world());
  if (data == nullptr ||
      !TowerLagsForLevel(tower, turretLevel, level, data->userData().UpgradeDatas)) {
    return;
  }
  if (MainUI* home = MainUI::Instance(world())) home->SetActiveNeedToupgradeConfirmLevel();
  if (engine::GameObject* arrow = arrowMinimumUpgrade.get()) arrow->SetActive(true);
  activeMinimumUpgrade_ = true;
}

void WeaponItem::OnWeaponClick() {
  MainUI* home = MainUI::Instance(world());
  if (home == nullptr) return;
  // The map stays open beneath the upgrade screen.
  home->HidePopupConfirmLevel();
  if (LevelUI* map = home->levelUI.get()) {
    if (UpgradeScreen* screen = map->GetUpgradeScreen()) {
      screen->ShowWithTurretSelect(UpgradeTabOfTower(towerType_));
    }
  }
}

}  // namespace game
