/*
 * Drives one ability card, whose faces ChangeMode switches by showing one object and hiding the
 * others. SetAbilityData fills the normal and information faces without changing the mode, while
 * SetLockData fills in the price and goes to the locked face. A tap flips the card with two
 * tweens, and mode_ changes when the second one completes. Buying, equipping and removing are
 * passed on to the home or the deck tab, so the card writes no player data itself.
 */
#include "game/home/upgrade/ability_item_ui.h"

#include <string>

#include "engine/core/world.h"
#include "engine/locale/invariant_format.h"
#include "engine/tween/tween_manager.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/home/main_ui.h"
#include "game/home/upgrade/deck_andenergy_upgrade_tab.h"
#include "game/home/upgrade/set_shown.h"
#include "game/home/upgrade/upgrade_rules.h"
#include "game/home/upgrade/upgrade_screen.h"
#include "game/prefabs/sprite_loading.h"

namespace game {

namespace {

constexpr const char* kInsufficient = "Insufficient inventory!";

void SetNumber(const engine::Ref<engine::Label>& label, float value) {
  if (engine::Label* text = label.get()) text->SetText(engine::FormatShortest(value));
}

// Turned about the vertical axis: edge-on at 90 degrees, face-on at 0.
void SetTurn(engine::GameObject& face, float xScale) {
  // Just x is replaced, so a face keeps its own height and depth scale while it turns.
  const engine::Vec3 scale = face.transform().localScale();
  face.transform().SetLocalScale({xScale, scale.y, scale.z});
}

}  // namespace

void AbilityItemUI::InitView() {
  BindClick(buyButton, *this, &AbilityItemUI::OnBuyClick);
  BindClick(abilityButton, *this, &AbilityItemUI::OnAbilityClick);
  BindClick(equipButton, *this, &AbilityItemUI::OnEquipClick);
  BindClick(unEquipButton, *this, &AbilityItemUI::OnUnEquipClick);
  ChangeMode(AbilityUIMode::NormalMode);
}

// Both equip buttons are hidden first, so LockMode and None end with neither; the other two modes
// then show the one that isEquip_ calls for.
void AbilityItemUI::ChangeMode(AbilityUIMode mode) {
  mode_ = mode;
  SetShown(equipButton, false);
  SetShown(unEquipButton, false);
  SetShown(normalMode, mode == AbilityUIMode::NormalMode);
  SetShown(lockMode, mode == AbilityUIMode::LockMode);
  SetShown(infoMode, mode == AbilityUIMode::InfoMode);
  if (mode == AbilityUIMode::NormalMode || mode == AbilityUIMode::InfoMode) SetEquip(isEquip_);
}

void AbilityItemUI::SetEquip(bool isEquip) {
  SetShown(unEquipButton, isEquip);
  SetShown(equipButton, !isEquip);
}

void AbilityItemUI::SetAbilityData(const AbilityData& ability, bool isEquip) {
  abilityType_ = ability.abilityType;
  damage_ = ability.damage;
  energy_ = static_cast<float>(ability.energy);
  slowPercent_ = ability.slowPercent;
  coolDown_ = ability.coolDown;
  // Kept besides being drawn, because OnEquipClick hands the icon to the deck popup.
  icon_ = ability.icon;
  if (engine::UiImage* icon = iconAbility.get()) SetSprite(world(), *icon, ability.icon);
  SetNumber(damageText, damage_);
  SetNumber(coolDownText, coolDown_);
  SetNumber(energyText, energy_);
  SetNumber(slowPercentText, slowPercent_);
  isEquip_ = isEquip;
  SetEquip(isEquip);
}

void AbilityItemUI::SetLockData(const PriceValue& price) {
  // Undoes an earlier SetDeactive, so a hidden card can be reused for a slot's price.
  gameObject().SetActive(true);
  priceValue_ = price;
  if (engine::UiImage* icon = currencyIcon.get()) {
    SetSprite(world(), *icon, price.TypeCurrency == TypeCurrency::Gold ? goldSprite : gemSprite);
  }
  if (engine::Label* text = priceText.get()) text->SetText(std::to_string(price.price));
  ChangeMode(AbilityUIMode::LockMode);
}

void AbilityItemUI::SetDeactive() {
  gameObject().SetActive(false);
}

void AbilityItemUI::OnBuyClick() {
  const AppData* data = AppData::Instance(world());
  MainUI* home = MainUI::Instance(world());
  if (data == nullptr || home == nullptr) return;
  // The balances are read at the tap, not when the price was shown. A short balance ends in the
  // message, with no purchase sent and the button left as it was.
  if (!Balances{data->coin(), data->gem()}.Afford(priceValue_.TypeCurrency, priceValue_.price)) {
    home->ShowPopupMsg(kInsufficient);
    return;
  }
  home->OnClickBuyAbilitySlot(priceValue_);
  // Turned off once the purchase is sent, so that a second tap does not send it again.
  if (engine::Button* buy = buyButton.get()) buy->SetInteractable(false);
}

// A tap counts on the normal and information faces; in LockMode or None it does nothing.
void AbilityItemUI::OnAbilityClick() {
  engine::GameObject* normal = normalMode.get();
  engine::GameObject* info = infoMode.get();
  if (normal == nullptr || info == nullptr) return;
  if (mode_ == AbilityUIMode::NormalMode) {
    Flip(*normal, *info, AbilityUIMode::InfoMode);
  } else if (mode_ == AbilityUIMode::InfoMode) {
    Flip(*info, *normal, AbilityUIMode::NormalMode);
  }
}

void AbilityItemUI::Flip(engine::GameObject& from, engine::GameObject& to, AbilityUIMode next) {
  engine::TweenManager& tweens = world().tweens();
  // The incoming face starts edge-on, matching the first value of its tween, whatever width it was
  // left with.
  SetTurn(to, 0.0f);
  engine::Ref<engine::GameObject> away(&from);
  engine::Ref<engine::GameObject> toward(&to);
  // The callbacks hold Refs and look the object up on each step, because the card may be destroyed
  // during the 0.2 seconds of the flip.
  tweens.Float(1.0f, 0.0f, kFlipSeconds, [away](float x) {
    if (engine::GameObject* face = away.get()) SetTurn(*face, x);
  });
  engine::Ref<AbilityItemUI> self(this);
  tweens
      .Float(0.0f, 1.0f, kFlipSeconds,
             [toward](float x) {
               if (engine::GameObject* face = toward.get()) SetTurn(*face, x);
             })
      .OnComplete([self, next] {
        // The mode changes at the end because ChangeMode hides the outgoing face, which would
        // otherwise vanish before it had turned away.
        if (AbilityItemUI* card = self.get()) card->ChangeMode(next);
      });
}

void AbilityItemUI::OnEquipClick() {
  if (DeckAndenergyUpgradeTab* deck = UpgradeScreen::DeckTabOf(world())) {
    // Equips nothing yet: it opens the deck popup with this card's icon and type.
    deck->ShowPopupEquipDeck(icon_, abilityType_);
  }
}

void AbilityItemUI::OnUnEquipClick() {
  if (MainUI* home = MainUI::Instance(world())) home->OnClickUnEquipItem(abilityType_);
}

}  // namespace game
