/*
 * Fills and animates one entry of the tower level list. SetData first puts the entry in its
 * "purchased" state, then reads the purchase records and balances and changes it only where the
 * level is not owned. A click goes to MainUI with the level alone, without the tower type. SetData
 * hides both the badge and the arrow, so a caller that wants the arrow must set it after SetData.
 */
#include "game/home/upgrade/item_upgrade_turret_level.h"

#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/home/main_ui.h"
#include "game/home/upgrade/set_shown.h"
#include "game/home/upgrade/upgrade_rules.h"
#include "game/prefabs/sprite_loading.h"
#include "game/services/audio_manager.h"

namespace game {

namespace {

constexpr const char* kPurchasedKey = "TITLE_PURCHASED";
constexpr const char* kNumberKey = "CUSTOM_TEXT";

}  // namespace

void ItemUpgradeTurretLevel::InitView() {
  BindClick(levelButton, *this, &ItemUpgradeTurretLevel::OnClickLevelButton);
}

// The early steps set up the owned look in full, because two exits below keep it as it is: no data
// store, and a level already owned. Without a data store isLock_ also keeps its previous value.
void ItemUpgradeTurretLevel::SetData(TowerType towerType, int turretLevel, const SpriteId& sprite) {
  towerType_ = towerType;
  turretLevel_ = turretLevel;
  SetShown(badge, false);
  SetShown(arrowMinimumUpgrade, false);
  if (engine::UiImage* icon = iconLevelSprite.get()) {
    SetSprite(world(), *icon, sprite);
    icon->gameObject().SetActive(true);
  }
  engine::LocalizedLabel* price = priceText.get();
  if (price != nullptr) {
    price->SetArguments({});
    price->SetKey(kPurchasedKey);
  }
  if (engine::UiImage* currency = iconCurrency.get()) currency->gameObject().SetActive(false);

  const AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  isLock_ = !data->IsPurchasedTower(towerType, turretLevel);
  const TowerLevelsData* level = data->GetTowerLevelData(towerType, turretLevel);
  // A level with no data entry is priced with a default TowerPrice rather than dropping out here.
  const TowerPrice towerPrice = level != nullptr ? level->towerPrice : TowerPrice{};
  const TowerLevelLook look =
      LookOfTowerLevel(turretLevel, !isLock_, data->IsPurchasedTower(towerType, turretLevel - 1),
                       towerPrice, Balances{data->coin(), data->gem()});
  // This runs before the badge is decided, since SetLock can only hide the badge and not bring it
  // back.
  SetLock(look.behind);
  if (look.owned) return;
  if (engine::UiImage* currency = iconCurrency.get()) {
    SetSprite(
        world(), *currency,
        towerPrice.typeCurrency == TypeCurrency::Gem ? data->gemSprite() : data->goldSprite());
    currency->gameObject().SetActive(true);
  }
  if (price != nullptr) {
    // Replaces the "purchased" key set above. The number key shows nothing of its own price until
    // the argument is given, so the label is refreshed last.
    price->SetKey(kNumberKey);
    price->SetArguments({towerPrice.price});
    price->Refresh();
  }
  if (look.badge) SetActiveBadge(true);
}

void ItemUpgradeTurretLevel::SetActiveBadge(bool active) {
  SetShown(badge, active);
}

void ItemUpgradeTurretLevel::SetActiveArrowMinimumUpgrade(bool active) {
  SetShown(arrowMinimumUpgrade, active);
  if (active) SetShown(badge, false);
}

void ItemUpgradeTurretLevel::SetLock(bool behind) {
  if (engine::CanvasGroup* group = canvasGroup.get()) group->SetAlpha(behind ? 0.4f : 1.0f);
  if (behind) SetShown(badge, false);
}

void ItemUpgradeTurretLevel::OnClickLevelButton() {
  if (AudioManager* audio = AudioManager::Instance(world())) audio->Click();
  if (MainUI* home = MainUI::Instance(world())) home->OnLevelTurretUpgradeClick(turretLevel_);
}

void ItemUpgradeTurretLevel::Selected() {
  ScaleTo(kSelectedScale);
  SetShown(glow, true);
}

void ItemUpgradeTurretLevel::UnSelected() {
  ScaleTo(1.0f);
  SetShown(glow, false);
}

// Earlier tweens on the object are killed first. Otherwise a quick select and unselect would leave
// two tweens pulling the same scale, one towards 1.05 and one towards 1.
void ItemUpgradeTurretLevel::ScaleTo(float scale) {
  engine::TweenManager& tweens = world().tweens();
  tweens.Kill(gameObject());
  tweens.Scale(transform(), {scale, scale, 1.0f}, kSelectSeconds);
}

}  // namespace game
