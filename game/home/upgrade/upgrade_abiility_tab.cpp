/*
 * Drives the ability upgrade tab from selection to purchase. Show rebuilds the button strip from
 * the taken abilities and selects the first one; AbilityOnclick then fills the right-hand panel
 * and the upgrade cards. OnClickUpgradeItem stores the chosen step in the member fields and shows
 * its price, and OnUpgrade buys whatever those fields hold. After a purchase RefreshItemns selects
 * the same ability and upgrade kind again, so the view is rebuilt from the new data.
 */
#include "game/home/upgrade/upgrade_abiility_tab.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/locale/localization.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_manager.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/home/main_ui.h"
#include "game/home/upgrade/ability_tab_button_ui.h"
#include "game/home/upgrade/card_upgrade_ability_ui.h"
#include "game/home/upgrade/set_shown.h"
#include "game/home/upgrade/upgrade_rules.h"
#include "game/prefabs/sprite_loading.h"
#include "game/services/audio_manager.h"

namespace game {

namespace {

constexpr const char* kNumberKey = "CUSTOM_TEXT";
constexpr const char* kMaxUpgrade = "Max Upgrade";
constexpr engine::Color kShortColor{1.0f, 0.0f, 0.0f, 1.0f};

// Looks in the full ability list, not only the taken ones, and gives null when the type is absent.
// The pointer leads into that list rather than to a copy, so the callers here use it only within
// one call.
const AbilityData* AbilityOf(const AppData& data, AbilityType type) {
  for (const AbilityData& ability : data.abilities().ablities) {
    if (ability.abilityType == type) return &ability;
  }
  return nullptr;
}

}  // namespace

void UpgradeAbiilityTab::Show() {
  gameObject().SetActive(true);
  InitView();
}

void UpgradeAbiilityTab::Hide() {
  gameObject().SetActive(false);
}

void UpgradeAbiilityTab::InitView() {
  const AppData* data = AppData::Instance(world());
  // Without a data store the list is empty, which takes the same path as a player with no
  // abilities: both parents are hidden and no selection is made.
  abilities_ = data != nullptr ? data->GetTakenAbilities() : std::vector<AbilityData>{};
  if (abilities_.empty()) {
    SetShown(parentUpgradeItems, false);
    SetShown(parentAbility, false);
    return;
  }
  SetShown(parentUpgradeItems, true);
  SetShown(parentAbility, true);
  // One button per taken ability: missing ones are made, extra ones hidden, so the strip
  // follows the taken list even when it changed since the buttons were made.
  for (std::size_t i = 0; i < abilities_.size(); ++i) {
    // Button i belongs to ability i. Each pass adds at most one button, so i is never beyond the
    // end: with 3 buttons and 5 abilities, passes 3 and 4 each make one.
    if (i == tabButtons_.size()) {
      engine::GameObject* copy = world().Instantiate(
          abilityPrefab, parentAbility ? &parentAbility->gameObject() : nullptr);
      AbilityTabButtonUI* button =
          copy != nullptr ? copy->GetComponent<AbilityTabButtonUI>() : nullptr;
      if (button == nullptr) {
        engine::Log::Warning("upgrade screen: no ability button template {}", abilityPrefab);
        // The template would fail for the remaining abilities too, so the loop stops; buttons made
        // earlier keep working.
        break;
      }
      button->InitView();
      tabButtons_.emplace_back(button);
    }
    if (AbilityTabButtonUI* button = tabButtons_[i].get()) {
      button->gameObject().SetActive(true);
      button->SetData(abilities_[i].icon, abilities_[i].abilityType, abilities_[i].energy);
    }
  }
  for (std::size_t i = abilities_.size(); i < tabButtons_.size(); ++i) {
    if (AbilityTabButtonUI* button = tabButtons_[i].get()) button->gameObject().SetActive(false);
  }
  // Each rebuild goes back to the first ability, whatever was selected before. The list cannot be
  // empty here because of the return above.
  AbilityOnclick(abilities_.front().abilityType);
}

// Hidden buttons are skipped because they keep the type they last showed. After the list shrinks
// from 5 to 3, buttons 3 and 4 still hold old types and could match wrongly.
AbilityTabButtonUI* UpgradeAbiilityTab::ButtonOf(AbilityType type) const {
  for (const engine::Ref<AbilityTabButtonUI>& ref : tabButtons_) {
    AbilityTabButtonUI* button = ref.get();
    if (button != nullptr && button->gameObject().activeSelf() && button->abilityType() == type) {
      return button;
    }
  }
  return nullptr;
}

void UpgradeAbiilityTab::AbilityOnclick(AbilityType type) {
  if (abilityType_ != AbilityType::None) DeselectUpgradeItems();
  abilityType_ = type;
  for (const engine::Ref<AbilityTabButtonUI>& ref : tabButtons_) {
    if (AbilityTabButtonUI* button = ref.get()) {
      if (button->abilityType() == type) {
        button->Selected();
      } else {
        button->UnSelected();
      }
    }
  }
  const AppData* data = AppData::Instance(world());
  const AbilityData* ability = data != nullptr ? AbilityOf(*data, type) : nullptr;
  if (ability == nullptr) return;
  if (engine::LocalizedLabel* title = titleLocalize.get()) {
    title->SetArguments({});
    title->SetKey(ability->name);
  }
  if (engine::LocalizedLabel* description = descriptionLocalize.get()) {
    description->SetArguments({});
    description->SetKey(ability->description);
  }
  if (engine::UiImage* picture = iconRightPanel.get()) SetSprite(world(), *picture, ability->icon);
  if (engine::Label* energy = energyText.get()) energy->SetText(std::to_string(ability->energy));
  // A price belongs to one upgrade step, so the button stays hidden until a card is picked.
  SetShown(upgradeButton, false);
  const std::vector<UpgradeAbilityUI> lines = data->UpgradeAbilitiesDatas(type);
  engine::TweenManager& tweens = world().tweens();
  for (std::size_t r = 0; r < upgradeItems.size(); ++r) {
    CardUpgradeAbilityUI* card = upgradeItems[r].get();
    if (card == nullptr) continue;
    // The scene has a fixed set of cards. With 4 cards and 3 upgrade lines, card 3 is hidden.
    if (r >= lines.size()) {
      card->gameObject().SetActive(false);
      continue;
    }
    card->gameObject().SetActive(true);
    card->InitView();
    card->SetData(type, lines[r]);
    // A pop still running from the previous selection would work against the new one. The scale is
    // set at once, so rows that are waiting out their delay already stand at 0.85.
    tweens.Kill(card->gameObject());
    card->transform().SetLocalScale({kRowPopFrom, kRowPopFrom, 1.0f});
    tweens.Scale(card->transform(), {1.0f, 1.0f, 1.0f}, kRowPopSeconds)
        .SetDelay(static_cast<float>(r) * kRowPopStagger)
        .SetEase(engine::Ease::OutBack);
  }
}

void UpgradeAbiilityTab::DeselectUpgradeItems() {
  for (const engine::Ref<CardUpgradeAbilityUI>& ref : upgradeItems) {
    if (CardUpgradeAbilityUI* card = ref.get()) card->Deselect();
  }
}

void UpgradeAbiilityTab::OnClickUpgradeItem(AbilityType abilityType, AbilityItemType upgradeType,
                                            int upgradeLevel, TypeCurrency typeCurrency,
                                            float price, float upgradePercent) {
  DeselectUpgradeItems();
  // For a card of another ability the whole tab switches first. This must come before the upgrade
  // button is shown below, since AbilityOnclick hides it, and it sets the abilityType_ that
  // OnUpgrade buys for.
  if (abilityType != abilityType_) AbilityOnclick(abilityType);
  upgradelevel_ = upgradeLevel;
  typeCurrency_ = typeCurrency;
  upgradeType_ = upgradeType;
  price_ = price;
  upgradePercecnt_ = upgradePercent;
  BindClick(upgradeButton, *this, &UpgradeAbiilityTab::OnUpgrade);
  const AppData* data = AppData::Instance(world());
  const AbilityData* ability = data != nullptr ? AbilityOf(*data, abilityType) : nullptr;
  if (ability == nullptr) return;
  if (engine::UiImage* image = currencyImage.get()) {
    SetSprite(world(), *image,
              typeCurrency == TypeCurrency::Gem ? data->gemSprite() : data->goldSprite());
  }
  if (engine::LocalizedLabel* description = descriptionLocalize.get()) {
    const engine::Localization* strings = world().GetSystem<engine::Localization>();
    // The description takes the ability's name as an argument, so the name is translated first;
    // without a localization system its key is used as it is.
    const std::string name = strings != nullptr ? strings->Lookup(ability->name) : ability->name;
    std::string key;
    if (ability->abilityUpgrade) {
      for (const AbilityUpgradeData& kind : ability->abilityUpgrade->AbilityUpgradeDatas) {
        if (kind.abilityTypeUpgrade == upgradeType) {
          key = kind.description;
          break;
        }
      }
    }
    description->SetArguments({name, upgradePercent});
    description->SetKey(key);
    description->Refresh();
  }
  // The fraction is cut off, so 99.9 becomes 99. OnUpgrade casts the same way, which keeps the
  // price shown equal to the price charged.
  const int wholePrice = static_cast<int>(price);
  if (engine::Label* label = priceUpgrade.get()) {
    label->SetColor(Balances{data->coin(), data->gem()}.Afford(typeCurrency, wholePrice)
                        ? engine::Color::White()
                        : kShortColor);
    label->SetText(std::to_string(wholePrice));
  }
  SetShown(upgradeButton, true);
  SetShown(maxButton, false);
  // A whole price of 0 means there is no further step to buy. It undoes the button state just set
  // and replaces the description written above.
  if (wholePrice == 0) {
    SetShown(upgradeButton, false);
    SetShown(maxButton, true);
    if (engine::LocalizedLabel* description = descriptionLocalize.get()) {
      description->SetArguments({std::string(kMaxUpgrade)});
      description->SetKey(kNumberKey);
      description->Refresh();
    }
  }
}

// The balance is checked again at the click, as it may have changed since the card was picked, and
// a red price does not disable the button. When it falls short, the mini shop opens for the
// missing currency and nothing is bought.
void UpgradeAbiilityTab::OnUpgrade() {
  if (AudioManager* audio = AudioManager::Instance(world())) audio->Click();
  AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  const int price = static_cast<int>(price_);
  if (!Balances{data->coin(), data->gem()}.Afford(typeCurrency_, price)) {
    if (MainUI* home = MainUI::Instance(world())) home->ShowMiniShop(typeCurrency_);
    return;
  }
  // The field holds the level the card passed in, and the data store is given the one after it: a
  // card at 2 buys 3.
  ++upgradelevel_;
  data->UpgradeAbility(abilityType_, upgradeType_, upgradelevel_, typeCurrency_, price,
                       upgradePercecnt_);
  RefreshItemns();
}

// The ability comes first and the upgrade kind second, because selecting an ability refills the
// cards and clears their selection. Badges are checked on every shown button, since a purchase can
// affect more than the ability it was made for.
void UpgradeAbiilityTab::RefreshItemns() {
  if (AbilityTabButtonUI* button = ButtonOf(abilityType_)) button->OnClick();
  ItemUpgradeSelected(upgradeType_);
  for (const engine::Ref<AbilityTabButtonUI>& ref : tabButtons_) {
    AbilityTabButtonUI* button = ref.get();
    if (button != nullptr && button->gameObject().activeSelf()) button->CheckAndShowBadge();
  }
}

// Acts as a click on the first shown card of this kind. Hidden cards are passed over because they
// can still hold a kind from an earlier ability; with no match nothing happens.
void UpgradeAbiilityTab::ItemUpgradeSelected(AbilityItemType upgradeType) {
  for (const engine::Ref<CardUpgradeAbilityUI>& ref : upgradeItems) {
    CardUpgradeAbilityUI* card = ref.get();
    if (card != nullptr && card->gameObject().activeSelf() && card->typeUpgrade() == upgradeType) {
      card->OnItemClick();
      return;
    }
  }
}

}  // namespace game
