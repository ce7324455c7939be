/*
 * Fills the pre-level popup for one level and lets the player edit the ability deck before
 * starting it. SetData must come first: it stores the level's name and kind and takes working
 * copies of the deck, the owned abilities and the bought slot count, from which slots and cards
 * are drawn. A click on a card or slot computes a new deck, saves it through SaveDeck and redraws
 * with RefreshUIAbility. Play then starts the level, or hands over to the upgrade suggestion when
 * a tower was marked as lagging.
 */
#include "game/home/pre_level/popup_confirm_level.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/home/level_map/level_map_rules.h"
#include "game/home/main_ui.h"
#include "game/home/pre_level/pre_level_rules.h"
#include "game/home/pre_level/weapon_item.h"
#include "game/services/audio_manager.h"

namespace game {

namespace {

constexpr std::string_view kTutorialLevel = "0";

void DestroyChildren(engine::World& world, engine::RectTransform* parent) {
  if (parent == nullptr) return;
  // Works on a copy of the list, so the loop does not depend on how the parent's own list changes
  // during destruction.
  const std::vector<engine::Transform*> children = parent->transform().children();
  // Deactivated at once, so the row's layout leaves them out before they are gone.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    (*it)->gameObject().SetActive(false);
    world.Destroy((*it)->gameObject());
  }
}

}  // namespace

void PopupConfirmLevel::InitView() {
  BindClick(playButton, *this, &PopupConfirmLevel::OnPlayButton);
  BindClick(closeButton, *this, &PopupConfirmLevel::Hide);
}

void PopupConfirmLevel::SetData(const std::string& name, bool dungeon) {
  nameLevel_ = name;
  isDungeon_ = dungeon;
  if (engine::Label* title = titleText.get()) title->SetText(PreLevelTitle(name, dungeon));
  // Cleared before the tower entries are built, so a mark left by the previous level does not
  // carry over to this one.
  needToUpgradeTower_ = false;
  if (EmpireGiftView* gifts = empireGiftView.get()) gifts->gameObject().SetActive(!dungeon);
  // Done before the data is looked up, so the previous level's towers go even when there is no
  // data to fill in new ones.
  DestroyChildren(world(), parentWeapons.get());
  AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  const LevelData* level = data->GetLevelDataByName(name, dungeon);
  // An unknown level gets an empty list, so no card keeps glowing for the level shown before.
  requiredAbilities_ = level != nullptr ? level->reqiredAbilities : std::vector<AbilityType>{};
  if (level != nullptr && parentWeapons) {
    // A name that yields no level number counts as 0 for the tower entries.
    const int number = LevelNumber(level->nameLevel).value_or(0);
    for (const TurretLevel& turret : level->turretLevels) {
      if (turret.turret == TowerType::None) continue;
      engine::GameObject* copy = world().Instantiate(weaponItemPrefab, &parentWeapons->gameObject(),
                                                     parentWeapons->transform().position());
      if (auto* weapon = copy != nullptr ? copy->GetComponent<WeaponItem>() : nullptr) {
        weapon->SetData(turret.turret, turret.level, number);
      }
    }
  }
  // These copies must be taken before RefreshUIAbility below, which draws slots and cards from
  // them and not from the user data.
  numberOfBuySlot_ = data->userData().numberOfBuyAbilitySlot;
  selectedAbilities_ = data->userData().selectAbilities;
  abilities_ = data->GetTakenAbilities();
  // The slots' callbacks hold a Ref and test it on each click, so a click that outlives this popup
  // does nothing.
  engine::Ref<PopupConfirmLevel> self(this);
  for (const engine::Ref<AbilitySlot>& ref : slotAbilities) {
    AbilitySlot* slot = ref.get();
    if (slot == nullptr) continue;
    slot->InitView();
    slot->SetAction(
        [self](const PriceValue& price) {
          if (PopupConfirmLevel* view = self.get()) view->OnClickBuyAbilitySlot(price);
        },
        [self](AbilityType type) {
          if (PopupConfirmLevel* view = self.get()) view->OnClickUnEquipItem(type);
        });
  }
  RefreshUIAbility();
  if (!dungeon) {
    // Runs on each fill for a normal level, so the gifts follow the current win count.
    if (EmpireGiftView* gifts = empireGiftView.get()) gifts->InitView();
  }
}

void PopupConfirmLevel::Show() {
  motion_.Show(gameObject(), popup.get(), mainPosition, kSlideSeconds, PopupMotion::Clock::Game);
}

void PopupConfirmLevel::Hide() {
  motion_.Hide(gameObject(), popup.get(), mainPosition, kSlideSeconds, PopupMotion::Clock::Game);
}

void PopupConfirmLevel::OnPlayButton() {
  if (AudioManager* audio = AudioManager::Instance(world())) audio->Click();
  MainUI* home = MainUI::Instance(world());
  if (home == nullptr) return;
  // The suggestion gets the same name and kind, so it can start this level itself; nothing is
  // started here.
  if (needToUpgradeTower_) {
    home->ShowSuggestUpgradePopup(nameLevel_, isDungeon_);
    Hide();
    return;
  }
  // The deck is put right before the level starts.
  if (nameLevel_ == kTutorialLevel) SetDinamit();
  home->StartLevelGame(nameLevel_, isDungeon_);
}

void PopupConfirmLevel::SetDinamit() {
  AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  // The decision has two independent parts: whether to grant the ability, and a replacement deck
  // that is present only when the deck has to change. The grant comes first, so the ability is
  // owned by the time a deck is saved.
  const DinamitFix fix =
      DecideDinamit(data->userData().takenAbilities, data->userData().selectAbilities);
  if (fix.grant) data->RewardAbility(AbilityType::Dinamit);
  if (fix.deck) SaveDeck(*fix.deck);
}

void PopupConfirmLevel::SaveDeck(std::vector<AbilityType> deck) {
  // Copied before the parameter is moved from below. Without AppData only the popup's copy
  // changes.
  selectedAbilities_ = deck;
  if (AppData* data = AppData::Instance(world())) data->SetSelectAbilities(std::move(deck));
}

void PopupConfirmLevel::CheckSlot() {
  const AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  ShowDeckSlots(slotAbilities, numberOfBuySlot_, selectedAbilities_, abilities_,
                data->abilities().slotPrices);
}

// Rebuilds the cards from scratch, one for each owned ability not in the deck: with A, B and C
// owned and B equipped, cards appear for A and C.
void PopupConfirmLevel::SetDataAbilities() {
  for (const engine::Ref<AbilityDeckItemUI>& item : abilityItems_) {
    if (!item) continue;
    item->gameObject().SetActive(false);
    world().Destroy(item->gameObject());
  }
  // Emptied before the parent check, so no reference to a destroyed card remains even if no new
  // ones are built.
  abilityItems_.clear();
  engine::RectTransform* parent = parentAbility.get();
  if (parent == nullptr) return;
  engine::Ref<PopupConfirmLevel> self(this);
  for (const AbilityData& ability : abilities_) {
    if (std::find(selectedAbilities_.begin(), selectedAbilities_.end(), ability.abilityType) !=
        selectedAbilities_.end()) {
      continue;
    }
    engine::GameObject* copy = world().Instantiate(itemAbilityPrefab, &parent->gameObject(),
                                                   parent->transform().position());
    auto* card = copy != nullptr ? copy->GetComponent<AbilityDeckItemUI>() : nullptr;
    if (card == nullptr) continue;
    card->SetAction([self](AbilityType type) {
      if (PopupConfirmLevel* view = self.get()) view->OnClickEquipItem(type);
    });
    card->SetData(ability);
    // Marks the cards of abilities this level requires; equipped ones have no card here.
    card->SetActiveGlow(std::find(requiredAbilities_.begin(), requiredAbilities_.end(),
                                  ability.abilityType) != requiredAbilities_.end());
    abilityItems_.emplace_back(card);
  }
}

void PopupConfirmLevel::OnClickEquipItem(AbilityType type) {
  std::optional<std::vector<AbilityType>> deck = EquipInMiniDeck(
      selectedAbilities_, type, numberOfBuySlot_, static_cast<int>(slotAbilities.size()));
  // No deck comes back when the ability cannot be equipped; nothing is then saved or redrawn.
  if (!deck) return;
  SaveDeck(std::move(*deck));
  RefreshUIAbility();
}

void PopupConfirmLevel::OnClickUnEquipItem(AbilityType type) {
  SaveDeck(UnEquip(selectedAbilities_, type));
  RefreshUIAbility();
}

void PopupConfirmLevel::OnClickBuyAbilitySlot(const PriceValue& price) {
  AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  data->BuyAbilityStlot(price);
  // Read back from the user data and not counted up here, so the slots shown match what the
  // purchase recorded.
  numberOfBuySlot_ = data->userData().numberOfBuyAbilitySlot;
  RefreshUIAbility();
}

void PopupConfirmLevel::RefreshUIAbility() {
  // Both halves must be redrawn together, since an ability moves between the slots and the cards.
  CheckSlot();
  SetDataAbilities();
}

}  // namespace game
