/*
 * Shows one upgrade kind of an ability and passes its tap to the home with the figures of the
 * step. SetData copies the record and picks the icon, then ShowDataAbility draws the card from
 * those copies and the current balances. LookOfStepRow decides the stars, the shown level, the
 * maximum and the badge in one call, so the parts of the card agree. A bought step appears once
 * SetData brings a new record.
 */
#include "game/home/upgrade/card_upgrade_ability_ui.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/locale/invariant_format.h"
#include "engine/tween/tween_manager.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/home/main_ui.h"
#include "game/home/upgrade/upgrade_rules.h"
#include "game/prefabs/sprite_loading.h"
#include "game/services/audio_manager.h"

namespace game {

namespace {

constexpr const char* kLevelKey = "TITLE_LEVEL_UPGRADE";
// Shown as it stands, unlike kLevelKey, which is a key for a localized label.
constexpr const char* kMaxUpgrade = "Max Upgrade";

// The configuration of one upgrade kind of an ability, or null.
const AbilityUpgradeData* KindOf(const AppData& data, AbilityType abilityType,
                                 AbilityItemType kind) {
  // The result points into the configuration held by `data`, so use it at once rather than keep
  // it.
  for (const AbilityData& ability : data.abilities().ablities) {
    // An entry without upgrades is passed over, so a later entry of the same type can still match.
    if (ability.abilityType != abilityType || !ability.abilityUpgrade) continue;
    for (const AbilityUpgradeData& line : ability.abilityUpgrade->AbilityUpgradeDatas) {
      if (line.abilityTypeUpgrade == kind) return &line;
    }
    // The first matching entry that has upgrades settles the search, even if it lacks this kind.
    return nullptr;
  }
  return nullptr;
}

}  // namespace

void CardUpgradeAbilityUI::InitView() {
  BindClick(itemButton, *this, &CardUpgradeAbilityUI::OnItemClick);
}

void CardUpgradeAbilityUI::SetData(AbilityType abilityType,
                                   const UpgradeAbilityUI& upgradeAbilityUI) {
  // A copy, so later redraws and taps do not depend on the caller's record staying alive.
  upgradeAbilityUI_ = upgradeAbilityUI;
  abilityType_ = abilityType;
  upgradeLevel_ = upgradeAbilityUI.upgradeLevel;
  upgradeType_ = upgradeAbilityUI.typeUpgrade;
  typeCurrency_ = upgradeAbilityUI.typeCurrency;
  switch (upgradeType_) {
    case AbilityItemType::Damage:
      sprite_ = iconDamage;
      break;
    case AbilityItemType::Duration:
      sprite_ = iconDuration;
      break;
    case AbilityItemType::CoolDown:
      sprite_ = iconCoolDown;
      break;
    case AbilityItemType::SlowPercent:
      sprite_ = iconSlowPercent;
      break;
    case AbilityItemType::AreaDamage:
      sprite_ = iconAreaDamage;
      break;
    case AbilityItemType::FireRate:
      sprite_ = iconFireRate;
      break;
    case AbilityItemType::None:
      // Cleared so that a card filled again does not keep the icon of its previous kind.
      sprite_.clear();
      break;
  }
  ShowDataAbility();
}

void CardUpgradeAbilityUI::ShowDataAbility() {
  if (gameObject().destroying()) return;
  const AppData* data = AppData::Instance(world());
  // Hidden before the record is checked, so an early return cannot leave an old badge.
  if (engine::GameObject* mark = badge.get()) mark->SetActive(false);
  if (data == nullptr) return;
  // The number of star images doubles as the number of steps the row can show.
  const int starCount = static_cast<int>(stars.size());
  const StepRowLook look = LookOfStepRow(upgradeAbilityUI_.price, typeCurrency_, upgradeLevel_,
                                         starCount, 0, 0, Balances{data->coin(), data->gem()});
  active_ = look.active;
  // From here on the member holds the level as shown, which is also what OnItemClick sends.
  upgradeLevel_ = look.shownLevel;
  goldStars_ = look.goldStars;
  price_ = static_cast<float>(upgradeAbilityUI_.price);
  engine::UiImage* currency = currencyIcon.get();
  if (currency != nullptr) {
    SetSprite(world(), *currency,
              typeCurrency_ == TypeCurrency::Gem ? data->gemSprite() : data->goldSprite());
  }
  if (engine::UiImage* image = icon.get()) SetSprite(world(), *image, sprite_);
  if (engine::Label* price = priceText.get()) {
    price->SetText(look.maxed ? kMaxUpgrade : engine::FormatShortest(price_));
  }
  for (int i = 0; i < starCount; ++i) {
    if (engine::UiImage* star = stars[static_cast<std::size_t>(i)].get()) {
      // Stars fill from the left of the list: with 3 gold stars out of 5, indexes 0 to 2 are gold
      // and 3 and 4 are gray.
      SetSprite(world(), *star, i < look.goldStars ? goldStar : grayStar);
    }
  }
  // If the configuration lacks this kind, the title and description keep their earlier keys.
  if (const AbilityUpgradeData* kind = KindOf(*data, abilityType_, upgradeType_)) {
    if (engine::LocalizedLabel* title = titleText.get()) title->SetKey(kind->name);
    if (engine::LocalizedLabel* text = shortDescriptionText.get())
      text->SetKey(kind->shortDescription);
  }
  if (engine::LocalizedLabel* level = levelText.get()) {
    level->SetKey(kLevelKey);
    level->SetArguments({StepsText(look.shownLevel, starCount)});
    // Refreshed after the key and its arguments are both in place, so the text is built from the
    // new pair.
    level->Refresh();
  }
  // At the maximum the label holds words instead of a price, so the currency icon beside it goes.
  if (currency != nullptr) currency->gameObject().SetActive(!look.maxed);
  if (engine::GameObject* mark = badge.get()) mark->SetActive(look.mark == UpgradeMark::Badge);
}

void CardUpgradeAbilityUI::OnItemClick() {
  if (AudioManager* audio = AudioManager::Instance(world())) audio->Click();
  if (MainUI* home = MainUI::Instance(world())) {
    // The home is told first and the highlight follows, so the tapped card ends up lit even if
    // that call cleared its glow.
    home->OnClickAbilityUpgradeItem(abilityType_, upgradeType_, upgradeLevel_, typeCurrency_,
                                    price_, upgradeAbilityUI_.upgradePecent);
  }
  if (engine::GameObject* light = glow.get()) light->SetActive(true);
  engine::TweenManager& tweens = world().tweens();
  tweens.Kill(gameObject());
  tweens.Scale(transform(), {kSelectedScale, kSelectedScale, 1.0f}, kSelectSeconds);
}

void CardUpgradeAbilityUI::Deselect() {
  if (engine::GameObject* light = glow.get()) light->SetActive(false);
  engine::TweenManager& tweens = world().tweens();
  // Ends the growth begun by a tap, which could still be running and would work against the return
  // to normal size.
  tweens.Kill(gameObject());
  tweens.Scale(transform(), {1.0f, 1.0f, 1.0f}, kSelectSeconds);
}

}  // namespace game
