/*
 * Runs the tower tab as a chain of selections: a tower (TowerOnClick), then one of its levels
 * (LevelOnclick), then an upgrade row (OnClickUpgradeItem). Each step stores its choice in members
 * that later steps and the purchase handlers read, so the order matters. One button serves both
 * purchases, of a locked level and of an upgrade step. After either, RefreshItemns redraws levels
 * and rows from the player's data. The guide panel stands in until something can be bought, and
 * can be zoomed to the middle of the screen.
 */
#include "game/home/upgrade/upgrade_tower_tab.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/locale/localization.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform_tween.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/home/main_ui.h"
#include "game/home/upgrade/item_upgrade_turret_level.h"
#include "game/home/upgrade/set_shown.h"
#include "game/home/upgrade/upgrade_item.h"
#include "game/home/upgrade/upgrade_rules.h"
#include "game/prefabs/sprite_loading.h"
#include "game/services/audio_manager.h"

namespace game {

namespace {

constexpr const char* kBuyLevelKey = "TITLE_BUY_TURRET";
constexpr const char* kLevelBehindKey = "TITLE_LOCK_TURRETLEVEL";
constexpr const char* kNumberKey = "CUSTOM_TEXT";
constexpr const char* kMaxUpgrade = "Max Upgrade";
constexpr engine::Color kShortColor{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kFrameMargin = 20.0f;

// Clears the arguments first, because OnClickUpgradeItem leaves a tower name and a percentage on
// the description label that these plain texts don't take.
void SetKey(const engine::Ref<engine::LocalizedLabel>& ref, const std::string& key) {
  if (engine::LocalizedLabel* label = ref.get()) {
    label->SetArguments({});
    label->SetKey(key);
  }
}

void PlayClick(engine::World& world) {
  if (AudioManager* audio = AudioManager::Instance(world)) audio->Click();
}

// A snapshot of the moment: take it again after a purchase, as it does not follow the data store.
Balances BalancesOf(const AppData& data) {
  return {data.coin(), data.gem()};
}

}  // namespace

void UpgradeTowerTab::Show() {
  gameObject().SetActive(true);
  // Each showing starts afresh at the first tower, so a caller who wants another one selects it
  // after Show.
  InitView();
}

void UpgradeTowerTab::Hide() {
  gameObject().SetActive(false);
}

void UpgradeTowerTab::InitView() {
  for (std::size_t i = 0; i < turretButtons.size(); ++i) {
    engine::Button* button = turretButtons[i].get();
    if (button == nullptr) continue;
    // InitView runs on every Show; without this, listeners would pile up and one tap would select
    // the tower several times.
    button->onClick().RemoveAllListeners();
    engine::Ref<UpgradeTowerTab> self(this);
    const int index = static_cast<int>(i);
    button->onClick().AddListener([self, index] {
      if (UpgradeTowerTab* tab = self.get()) tab->TowerOnClick(index);
    });
  }
  if (engine::RectTransform* frame = selectedFrameTower.get();
      frame != nullptr && !turretButtons.empty() && turretButtons[0]) {
    // Only the first button is measured, and the frame keeps its own width: a button 180 high
    // gives a frame 200 high.
    const float height = engine::RectTransform::Of(turretButtons[0]->gameObject()).size().y;
    frame->SetSizeDelta({frame->sizeDelta().x, height + kFrameMargin});
  }
  if (engine::RectTransform* guide = parentGuide.get()) {
    // Zero stands for not yet taken. Later runs keep the stored place, because the guide may have
    // been left zoomed or on its way when the tab was hidden.
    if (mainGuidePosition_ == engine::Vec2{}) mainGuidePosition_ = guide->anchoredPosition();
    // The tween must end before the guide is put back, or it would carry the guide off again.
    world().tweens().Kill(guide->gameObject());
    guide->SetAnchoredPosition(mainGuidePosition_);
    guide->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  SetShown(closeGuideButton, false);
  BindClick(closeGuideButton, *this, &UpgradeTowerTab::OnCloseGuideClick);
  BindClick(showGuideButton, *this, &UpgradeTowerTab::OnShowGuideClick);
  // Comes last, as it moves the frame sized above. It also plays the click sound, so opening the
  // tab is audible.
  TowerOnClick(0);
}

const TowerData* UpgradeTowerTab::SelectedTower() const {
  const AppData* data = AppData::Instance(world());
  return data != nullptr ? data->GetTowerData(towerType_) : nullptr;
}

void UpgradeTowerTab::TowerOnClick(int index) {
  PlayClick(world());
  // An index without a tower gives TowerType::None, and the missing tower is dealt with below,
  // after the buttons have been redrawn.
  towerType_ = TowerOfButton(index);
  // Nothing is chosen for purchase yet, so the guide takes the place of both buttons.
  SetShown(maxButton, false);
  SetShown(upgradeButton, false);
  SetShown(parentGuide, true);
  engine::TweenManager& tweens = world().tweens();
  for (std::size_t i = 0; i < turretButtons.size(); ++i) {
    engine::Button* button = turretButtons[i].get();
    if (button == nullptr) continue;
    const bool selected = static_cast<int>(i) == index;
    const float scale = selected ? kSelectedTowerScale : 1.0f;
    tweens.Kill(button->gameObject());
    tweens.Scale(button->transform(), {scale, scale, 1.0f}, kSelectSeconds);
    if (i < turretGlows.size()) SetShown(turretGlows[i], selected);
  }
  if (engine::RectTransform* frame = selectedFrameTower.get();
      frame != nullptr && index >= 0 && static_cast<std::size_t>(index) < turretButtons.size() &&
      turretButtons[static_cast<std::size_t>(index)]) {
    tweens.Kill(frame->gameObject());
    // Moves to the button's world position, so the frame and the buttons need not share a parent.
    tweens.Move(frame->transform(),
                turretButtons[static_cast<std::size_t>(index)]->transform().position(),
                kSelectSeconds);
  }
  // Only the highlights are cleared: `turretLevelIndex_` keeps the level last opened, even one of
  // another tower, until LevelOnclick replaces it.
  ItemsLevelsDeselected();
  const TowerData* tower = SelectedTower();
  if (tower == nullptr) {
    engine::Log::Warning("upgrade screen: no tower on button {}", index);
    return;
  }
  SetLevelsData(*tower);
  if (engine::RectTransform* rows = parentUpgradeItems.get();
      rows != nullptr && rows->parentRect()) {
    // The rows belong to a level, so their parent stays hidden until LevelOnclick opens one and
    // switches it back on.
    rows->parentRect()->gameObject().SetActive(false);
  }
  SetKey(titleLocalize, tower->name);
  SetKey(titleTurret, tower->name);
  SetKey(descriptionLocalize, tower->description);
  if (engine::UiImage* picture = IconRighPanel.get()) SetSprite(world(), *picture, tower->sprite);
}

void UpgradeTowerTab::SetLevelsData(const TowerData& towerData) {
  // Items beyond the tower's levels would keep another tower's level, and a tap on one would
  // read past this tower's levels: they are hidden.
  for (std::size_t i = 0; i < turretLevels.size(); ++i) {
    ItemUpgradeTurretLevel* item = turretLevels[i].get();
    if (item == nullptr) continue;
    const bool used = i < towerData.levels.size();
    item->gameObject().SetActive(used);
    if (!used) continue;
    const int level = static_cast<int>(i);
    item->InitView();
    item->SetData(towerData.towerType, level, towerData.levels[i].sprite);
    // Comes after SetData, so the mark is put on an item that already stands for this tower and
    // level.
    CheckShowBadgeOrArrow(towerData, level);
  }
}

void UpgradeTowerTab::CheckShowBadgeOrArrow(const TowerData& towerData, int turretLevel) {
  const AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  // This only switches marks on; None leaves the item's badge and arrow as SetData left them.
  switch (MarkOfTowerLevel(towerData, turretLevel, data->userData().UpgradeDatas,
                           data->userData().starLevels.size(), BalancesOf(*data))) {
    case UpgradeMark::Arrow:
      SetActiveArrowMinimumUpgrade(true, turretLevel);
      break;
    case UpgradeMark::Badge:
      SetActiveBadgeLevel(true, turretLevel);
      break;
    case UpgradeMark::None:
      break;
  }
}

void UpgradeTowerTab::SetActiveBadgeLevel(bool active, int levelIndex) {
  if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= turretLevels.size()) return;
  if (ItemUpgradeTurretLevel* item = turretLevels[static_cast<std::size_t>(levelIndex)].get()) {
    item->SetActiveBadge(active);
  }
}

void UpgradeTowerTab::SetActiveArrowMinimumUpgrade(bool active, int levelIndex) {
  if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= turretLevels.size()) return;
  if (ItemUpgradeTurretLevel* item = turretLevels[static_cast<std::size_t>(levelIndex)].get()) {
    item->SetActiveArrowMinimumUpgrade(active);
  }
}

void UpgradeTowerTab::LevelOnclick(int index) {
  const TowerData* tower = SelectedTower();
  // The index must fit both the configured levels and the scene's items, and the item must exist:
  // the code below uses all of them without asking again.
  if (tower == nullptr || index < 0 || static_cast<std::size_t>(index) >= tower->levels.size() ||
      static_cast<std::size_t>(index) >= turretLevels.size() ||
      !turretLevels[static_cast<std::size_t>(index)]) {
    engine::Log::Warning("upgrade screen: no level {} of the selected tower", index);
    return;
  }
  engine::RectTransform* rows = parentUpgradeItems.get();
  if (rows != nullptr && rows->parentRect() != nullptr) {
    rows->parentRect()->gameObject().SetActive(true);
  }
  // -1 means that no level has been opened yet, so there is no row to put out.
  if (turretLevelIndex_ != -1) ItemsUpgadeDesected();
  turretLevelIndex_ = index;
  ItemsLevelsDeselected();
  // The highlights of all levels were cleared just before, so exactly this one ends up selected.
  ItemUpgradeTurretLevel& item = *turretLevels[static_cast<std::size_t>(index)];
  item.Selected();
  // The lock panel and the rows exclude each other: a locked level shows its purchase, an owned
  // one its upgrades.
  SetShown(lockUpgradeItems, item.IsLock());
  if (rows != nullptr) rows->gameObject().SetActive(!item.IsLock());
  const TowerLevelsData& level = tower->levels[static_cast<std::size_t>(index)];
  SetKey(titleLocalize, level.name);
  SetKey(descriptionLocalize, level.description);
  if (engine::UiImage* picture = IconRighPanel.get()) SetSprite(world(), *picture, level.sprite);
  if (item.IsLock()) {
    // Reads `turretLevelIndex_`, which is why the index is stored before this point. The rows are
    // not refilled on this path, as they are hidden.
    ShowPurchaseTurret();
    return;
  }
  const AppData* data = AppData::Instance(world());
  // Without the data store the list is empty, and the loop below then hides every row.
  const std::vector<UpgradeTowerUI> lines =
      data != nullptr ? data->UpgradeTowerDatas(towerType_, index) : std::vector<UpgradeTowerUI>{};
  engine::TweenManager& tweens = world().tweens();
  for (std::size_t r = 0; r < upgradeItems.size(); ++r) {
    UpgradeItem* row = upgradeItems[r].get();
    if (row == nullptr) continue;
    // With 3 lines and 5 rows, rows 3 and 4 are switched off, so they can't show an earlier
    // level's upgrades.
    if (r >= lines.size()) {
      row->gameObject().SetActive(false);
      continue;
    }
    row->gameObject().SetActive(true);
    row->InitView();
    row->SetData(towerType_, index, lines[r]);
    // The deselection above may have started a scale on this row, which would fight the pop-in if
    // it were left running.
    tweens.Kill(row->gameObject());
    row->transform().SetLocalScale({kRowPopFrom, kRowPopFrom, 1.0f});
    // Row 0 starts at once and row 2 after twice the stagger, so they appear one after another;
    // OutBack overshoots full size a little before settling.
    tweens.Scale(row->transform(), {1.0f, 1.0f, 1.0f}, kRowPopSeconds)
        .SetDelay(static_cast<float>(r) * kRowPopStagger)
        .SetEase(engine::Ease::OutBack);
  }
  // No row is chosen in the new level, so the purchase button goes away until one is tapped.
  SetShown(upgradeButton, false);
  SetShown(maxButton, false);
  SetShown(parentGuide, true);
}

void UpgradeTowerTab::ShowPanelPrice(TypeCurrency currency, int price) {
  const AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  if (engine::UiImage* image = currencyImage.get()) {
    SetSprite(world(), *image,
              currency == TypeCurrency::Gem ? data->gemSprite() : data->goldSprite());
  }
  if (engine::Label* label = priceUpgrade.get()) {
    // A balance equal to the price counts as enough and stays white; red appears only when the
    // player is short.
    label->SetColor(BalancesOf(*data).Afford(currency, price) ? engine::Color::White()
                                                              : kShortColor);
    label->SetText(std::to_string(price));
  }
}

void UpgradeTowerTab::ShowPurchaseTurret() {
  const TowerData* tower = SelectedTower();
  if (tower == nullptr || turretLevelIndex_ < 0 ||
      static_cast<std::size_t>(turretLevelIndex_) >= tower->levels.size()) {
    return;
  }
  const AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  const TowerPrice& price = tower->levels[static_cast<std::size_t>(turretLevelIndex_)].towerPrice;
  // Levels are bought in order: level 0 is open from the start, while level 3 needs level 2 to be
  // owned.
  const bool buyable =
      turretLevelIndex_ == 0 || data->IsPurchasedTower(towerType_, turretLevelIndex_ - 1);
  SetKey(lockText, buyable ? kBuyLevelKey : kLevelBehindKey);
  SetShown(descriptionText, true);
  // The price and the click handler are left alone here, since the button that would use them is
  // hidden.
  if (!buyable) {
    SetShown(upgradeButton, false);
    return;
  }
  ShowPanelPrice(price.typeCurrency, price.price);
  SetShown(upgradeButton, true);
  SetShown(parentGuide, false);
  SetShown(maxButton, false);
  // The same button is bound to OnUpgrade when a row is tapped, so it has to be bound again
  // whenever a locked level is opened.
  BindClick(upgradeButton, *this, &UpgradeTowerTab::BuyTowerLevel);
}

void UpgradeTowerTab::BuyTowerLevel() {
  const TowerData* tower = SelectedTower();
  const AppData* data = AppData::Instance(world());
  MainUI* home = MainUI::Instance(world());
  // Checked anew at the tap, because the selection or the store may have changed since the button
  // was shown.
  if (tower == nullptr || data == nullptr || home == nullptr || turretLevelIndex_ < 0 ||
      static_cast<std::size_t>(turretLevelIndex_) >= tower->levels.size()) {
    return;
  }
  const TowerPrice price = tower->levels[static_cast<std::size_t>(turretLevelIndex_)].towerPrice;
  // When the player is short, the shop for that currency opens and the selection stays, so the
  // same button can be tapped again afterwards.
  if (!BalancesOf(*data).Afford(price.typeCurrency, price.price)) {
    home->ShowMiniShop(price.typeCurrency);
    return;
  }
  home->PurchasedTower(towerType_, turretLevelIndex_, price.typeCurrency, price.price);
  // Must follow the purchase: the redraw reads ownership again, and a level now owned opens with
  // its upgrade rows.
  RefreshItemns();
}

void UpgradeTowerTab::OnClickUpgradeItem(int turretLevel, TypeUpgrade upgradeType, int upgradeLevel,
                                         TypeCurrency typeCurrency, float price,
                                         float upgradePercent) {
  // Every row is put out first; the tapped one lights itself once this call has returned.
  ItemsUpgadeDesected();
  // Skipped for the level already open, where it would restart the rows' pop-in. It has to come
  // before the buttons are set below, because it hides them and shows the guide.
  if (turretLevel != turretLevelIndex_) LevelOnclick(turretLevel);
  // OnUpgrade takes no arguments, so the tapped row's offer is kept in these members until the
  // button is pressed.
  upgradeLevel_ = upgradeLevel;
  upgradeType_ = upgradeType;
  typeCurrency_ = typeCurrency;
  price_ = price;
  upgradePercent_ = upgradePercent;
  BindClick(upgradeButton, *this, &UpgradeTowerTab::OnUpgrade);
  const TowerData* tower = SelectedTower();
  const AppData* data = AppData::Instance(world());
  if (tower == nullptr || data == nullptr) return;
  ShowPanelPrice(typeCurrency, static_cast<int>(price));
  if (engine::LocalizedLabel* description = descriptionLocalize.get()) {
    const engine::Localization* strings = world().GetSystem<engine::Localization>();
    // The name goes into the description as an argument, so it is translated here; without the
    // localization system the key itself is shown.
    const std::string towerName = strings != nullptr ? strings->Lookup(tower->name) : tower->name;
    std::string key;
    if (turretLevel >= 0 && tower->TowerUpgradeData &&
        static_cast<std::size_t>(turretLevel) <
            tower->TowerUpgradeData->UpgradeTowerLevels.size()) {
      // The first kind of the matching type supplies the text, and `key` stays empty when there is
      // none.
      for (const UpgradeTowerData& kind :
           tower->TowerUpgradeData->UpgradeTowerLevels[static_cast<std::size_t>(turretLevel)]
               .upgradeTowerDatas) {
        if (kind.typeUpgrade == upgradeType) {
          key = kind.description;
          break;
        }
      }
    }
    description->SetArguments({towerName, upgradePercent});
    description->SetKey(key);
    description->Refresh();
  }
  SetShown(parentGuide, false);
  SetShown(upgradeButton, true);
  SetShown(maxButton, false);
  // Price 0 marks a fully bought kind. This overrides what was set just above: the button gives
  // way to the maximum sign, and the description is replaced by the fixed text passed as an
  // argument.
  if (static_cast<int>(price) == 0) {
    SetShown(upgradeButton, false);
    SetShown(maxButton, true);
    if (engine::LocalizedLabel* description = descriptionLocalize.get()) {
      description->SetArguments({std::string(kMaxUpgrade)});
      description->SetKey(kNumberKey);
      description->Refresh();
    }
  }
}

void UpgradeTowerTab::OnUpgrade() {
  PlayClick(world());
  AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  const int price = static_cast<int>(price_);
  // The balance is tested again at the press, since it may have changed after the price was
  // coloured.
  if (!BalancesOf(*data).Afford(typeCurrency_, price)) {
    if (MainUI* home = MainUI::Instance(world())) home->ShowMiniShop(typeCurrency_);
    return;
  }
  // The store receives the new count of steps, not the old one: a row showing 2 bought sends 3.
  ++upgradeLevel_;
  data->UpgradeTower(towerType_, upgradeType_, turretLevelIndex_, upgradeLevel_, typeCurrency_,
                     price, upgradePercent_);
  RefreshItemns();
  // The refresh has hidden the button and refilled the rows. Tapping the same kind again loads the
  // next step's price and level, so the player can go on buying without choosing the row anew.
  ItemUpgradeSelected(upgradeType_);
}

void UpgradeTowerTab::RefreshItemns() {
  // The level items are refreshed first, because LevelOnclick asks the item whether it is locked.
  if (const TowerData* tower = SelectedTower()) SetLevelsData(*tower);
  LevelOnclick(turretLevelIndex_);
}

void UpgradeTowerTab::ItemsLevelsDeselected() {
  for (const engine::Ref<ItemUpgradeTurretLevel>& item : turretLevels) {
    if (ItemUpgradeTurretLevel* level = item.get()) level->UnSelected();
  }
}

void UpgradeTowerTab::ItemsUpgadeDesected() {
  for (const engine::Ref<UpgradeItem>& item : upgradeItems) {
    if (UpgradeItem* row = item.get()) row->Deselect();
  }
}

void UpgradeTowerTab::ItemUpgradeSelected(TypeUpgrade upgradeType) {
  for (const engine::Ref<UpgradeItem>& item : upgradeItems) {
    UpgradeItem* row = item.get();
    // A hidden row still carries the kind of its last record, so only active rows may match.
    if (row != nullptr && row->gameObject().activeSelf() && row->typeUpgrade() == upgradeType) {
      row->OnItemClick();
      return;
    }
  }
}

bool UpgradeTowerTab::guideZoomed() const {
  const engine::Button* close = closeGuideButton.get();
  // The close button doubles as the zoom state, there being no separate flag: whatever shows or
  // hides it also changes this answer.
  return close != nullptr && close->gameObject().activeSelf();
}

void UpgradeTowerTab::OnShowGuideClick() {
  engine::RectTransform* guide = parentGuide.get();
  if (guideZoomed() || guide == nullptr) return;
  engine::TweenManager& tweens = world().tweens();
  tweens.Kill(guide->gameObject());
  // The middle of the screen, in whole pixels.
  const engine::RectTransform* root = guide;
  while (const engine::RectTransform* up = root->parentRect())
    root = up;
  const engine::Rect screen = root->WorldBounds();
  // Rounded down: a root 1125 wide starting at 0 has its middle at 562.5, which becomes 562.
  const engine::Vec3 middle{std::floor(screen.x + screen.width / 2.0f),
                            std::floor(screen.y + screen.height / 2.0f), 0.0f};
  // Both tweens run unscaled, so the guide still zooms while game time is slowed or stopped.
  tweens.Move(guide->transform(), middle, kGuideZoomSeconds).SetUnscaled();
  tweens.Scale(guide->transform(), {kGuideZoomScale, kGuideZoomScale, 1.0f}, kGuideZoomSeconds)
      .SetUnscaled();
  SetShown(closeGuideButton, true);
}

void UpgradeTowerTab::OnCloseGuideClick() {
  // A close by hand must stop the pending timer, or it could later shut a guide the player had
  // opened again.
  if (closeGuideTimer_.running()) StopRoutine(closeGuideTimer_);
  closeGuideTimer_ = {};
  engine::RectTransform* guide = parentGuide.get();
  if (guide != nullptr) {
    engine::TweenManager& tweens = world().tweens();
    tweens.Kill(guide->gameObject());
    // The resting place was stored as an anchored position, so the way back tweens that and not
    // the world position used by the zoom.
    engine::TweenAnchoredPosition(tweens, *guide, mainGuidePosition_, kGuideZoomSeconds)
        .SetUnscaled();
    tweens.Scale(guide->transform(), {1.0f, 1.0f, 1.0f}, kGuideZoomSeconds).SetUnscaled();
  }
  // Hidden at once, so guideZoomed turns false while the guide is still shrinking and a new zoom
  // may start.
  SetShown(closeGuideButton, false);
}

void UpgradeTowerTab::StartTimerCloseGuide() {
  // Only this call arms the automatic close; a guide opened through its own button stays until it
  // is closed.
  closeGuideTimer_ = StartRoutine(TimerCloseGuide());
}

engine::Routine UpgradeTowerTab::TimerCloseGuide() {
  co_await engine::WaitRealSeconds(kGuideAutoCloseDelay);
  // Cleared before the close, so that OnCloseGuideClick finds no running timer and does not stop
  // the very routine it is called from.
  closeGuideTimer_ = {};
  if (guideZoomed()) OnCloseGuideClick();
}

engine::Button* UpgradeTowerTab::GetLevelButton(int indexLevel) const {
  if (indexLevel < 0 || static_cast<std::size_t>(indexLevel) >= turretLevels.size()) {
    return nullptr;
  }
  const ItemUpgradeTurretLevel* item = turretLevels[static_cast<std::size_t>(indexLevel)].get();
  return item != nullptr ? item->GetButton() : nullptr;
}

}  // namespace game
