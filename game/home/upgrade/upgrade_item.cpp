/*
 * Fills one upgrade row from a record and reports taps on it. SetData stores the record and picks
 * the sprite, then ShowData asks LookOfStepRow how the row should look and paints the stars,
 * captions and marks. A tap hands the stored values to MainUI before lighting the row, and
 * Deselect undoes the glow and the scale. A tap sends whatever SetData last stored, so SetData has
 * to come first.
 */
#include "game/home/upgrade/upgrade_item.h"

#include <algorithm>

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

constexpr const char* kLevelKey = "TITLE_LEVEL_UPGRADE";

// The configuration of one upgrade kind of a tower level, or null.
const UpgradeTowerData* KindOf(const AppData& data, TowerType towerType, int turretLevel,
                               TypeUpgrade kind) {
  // The negative test must come before the cast to size_t, which would turn -1 into a huge index.
  // The pointer returned leads into the configuration itself and is not a copy.
  const TowerData* tower = data.GetTowerData(towerType);
  if (tower == nullptr || !tower->TowerUpgradeData || turretLevel < 0) return nullptr;
  const auto& levels = tower->TowerUpgradeData->UpgradeTowerLevels;
  if (static_cast<std::size_t>(turretLevel) >= levels.size()) return nullptr;
  const auto& kinds = levels[static_cast<std::size_t>(turretLevel)].upgradeTowerDatas;
  const auto found = std::find_if(kinds.begin(), kinds.end(), [kind](const UpgradeTowerData& k) {
    return k.typeUpgrade == kind;
  });
  return found == kinds.end() ? nullptr : &*found;
}

}  // namespace

void UpgradeItem::InitView() {
  BindClick(itemButton, *this, &UpgradeItem::OnItemClick);
}

void UpgradeItem::SetData(TowerType towerType, int turretLevel,
                          const UpgradeTowerUI& upgradeTowerUI) {
  upgradeTowerUI_ = upgradeTowerUI;
  towerType_ = towerType;
  turretLevel_ = turretLevel;
  upgradeLevel_ = upgradeTowerUI.upgradeLevel;
  upgradeType_ = upgradeTowerUI.typeUpgrade;
  typeCurrency_ = upgradeTowerUI.typeCurrency;
  // There is no default case: a kind outside these five would keep the sprite of the previous
  // SetData.
  switch (upgradeType_) {
    case TypeUpgrade::Damage:
      sprite_ = iconDamage;
      break;
    case TypeUpgrade::FireRate:
      sprite_ = iconFireRate;
      break;
    case TypeUpgrade::Range:
      sprite_ = iconRange;
      break;
    case TypeUpgrade::SlowPercent:
      sprite_ = iconSlow;
      break;
    case TypeUpgrade::Duration:
      sprite_ = iconDuration;
      break;
  }
  ShowData();
}

void UpgradeItem::ShowData() {
  if (gameObject().destroying()) return;
  const AppData* data = AppData::Instance(world());
  // Both marks go dark before the data check below, so an early return leaves no mark from an
  // earlier record.
  SetShown(badge, false);
  SetShown(arrowMinimumUpdate, false);
  if (engine::UiImage* image = icon.get()) {
    SetSprite(world(), *image, sprite_);
    image->gameObject().SetActive(true);
  }
  if (data == nullptr) return;
  const int starCount = static_cast<int>(stars.size());
  const UpgradeTowerData* kind = KindOf(*data, towerType_, turretLevel_, upgradeType_);
  // Stays 0 when the kind has no further step, and CallsForStep answers false for 0, so such a row
  // gets no arrow. The steps bought serve as the index of the next step: with 2 bought, entry 2 is
  // the third step.
  int requiredLevel = 0;
  if (kind != nullptr && upgradeLevel_ >= 0 &&
      static_cast<std::size_t>(upgradeLevel_) < kind->upgradeTowerDatas.size()) {
    requiredLevel = kind->upgradeTowerDatas[static_cast<std::size_t>(upgradeLevel_)].requiredLevel;
  }
  const StepRowLook look =
      LookOfStepRow(upgradeTowerUI_.price, typeCurrency_, upgradeLevel_, starCount, requiredLevel,
                    data->userData().starLevels.size(), Balances{data->coin(), data->gem()});
  active_ = look.active;
  // From here the stored level is the shown one: a row with price 0 and 5 stars holds 5, whatever
  // the record said, and a tap passes that 5 on.
  upgradeLevel_ = look.shownLevel;
  goldStars_ = look.goldStars;
  if (kind != nullptr) {
    if (engine::LocalizedLabel* title = titleText.get()) title->SetKey(kind->name);
    if (engine::LocalizedLabel* text = shortDescriptionText.get())
      text->SetKey(kind->shortDescription);
  }
  if (engine::LocalizedLabel* level = levelText.get()) {
    level->SetKey(kLevelKey);
    level->SetArguments({StepsText(look.shownLevel, starCount)});
    level->Refresh();
  }
  for (int i = 0; i < starCount; ++i) {
    if (engine::UiImage* star = stars[static_cast<std::size_t>(i)].get()) {
      SetSprite(world(), *star, i < look.goldStars ? goldStar : grayStar);
    }
  }
  SetShown(arrowMinimumUpdate, look.mark == UpgradeMark::Arrow);
  SetShown(badge, look.mark == UpgradeMark::Badge);
}

void UpgradeItem::OnItemClick() {
  if (AudioManager* audio = AudioManager::Instance(world())) audio->Click();
  if (MainUI* home = MainUI::Instance(world())) {
    // The glow follows this call because UpgradeTowerTab::OnClickUpgradeItem deselects every row,
    // which would put it out again.
    home->OnClickUpgradeItem(turretLevel_, static_cast<int>(upgradeType_), upgradeLevel_,
                             typeCurrency_, static_cast<float>(upgradeTowerUI_.price),
                             upgradeTowerUI_.upgradePecent);
  }
  SetShown(glow, true);
  engine::TweenManager& tweens = world().tweens();
  // Ends a pop-in or a Deselect scale still running on this row, which would otherwise pull
  // against the new one.
  tweens.Kill(gameObject());
  tweens.Scale(transform(), {kSelectedScale, kSelectedScale, 1.0f}, kSelectSeconds);
}

void UpgradeItem::Deselect() {
  SetShown(glow, false);
  engine::TweenManager& tweens = world().tweens();
  tweens.Kill(gameObject());
  tweens.Scale(transform(), {1.0f, 1.0f, 1.0f}, kSelectSeconds);
}

}  // namespace game
