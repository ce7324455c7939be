/*
 * Runs the popup from opening to the player's choice. A caller gives it an ability with SetData,
 * picks a face with ShowEquip or ShowRemove, then calls Show. The buttons pass the stored ability
 * type to MainUI, which carries out the change, and then close the popup. InitView has to run
 * before the first Show, because both slides are given the resting position it records.
 */
#include "game/home/upgrade/popup_deck_ui.h"

#include <limits>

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

void PlayClick(engine::World& world) {
  if (AudioManager* audio = AudioManager::Instance(world)) audio->Click();
}

}  // namespace

void PopupDeckUI::InitView() {
  // The resting position is read only once. A later InitView could find the panel in the middle of
  // a slide and would record that displaced point as its home.
  if (engine::RectTransform* slide = panel.get(); slide != nullptr && !positionRecorded_) {
    mainPosition_ = slide->anchoredPosition();
    positionRecorded_ = true;
  }
  BindClick(equipButton, *this, &PopupDeckUI::OnEquipClick);
  BindClick(removeButton, *this, &PopupDeckUI::OnRemoveClick);
  BindClick(closeButton, *this, &PopupDeckUI::Hide);
}

void PopupDeckUI::SetData(const SpriteId& sprite, AbilityType abilityType) {
  abilityType_ = abilityType;
  if (engine::UiImage* image = icon.get()) SetSprite(world(), *image, sprite);
}

void PopupDeckUI::ShowEquip() {
  SetShown(parentEquip, true);
  SetShown(parentRemove, false);
  SetShown(errorSlot, false);
}

void PopupDeckUI::ShowRemove() {
  SetShown(parentRemove, true);
  SetShown(parentEquip, false);
}

void PopupDeckUI::Show() {
  motion_.Show(gameObject(), panel.get(), mainPosition_, kSlideSeconds, PopupMotion::Clock::Real);
}

void PopupDeckUI::Hide() {
  motion_.Hide(gameObject(), panel.get(), mainPosition_, kSlideSeconds, PopupMotion::Clock::Real);
}

// The deck is read at the moment of the click, not when the popup opened. With no free slot the
// popup stays open with the notice and MainUI is not called.
void PopupDeckUI::OnEquipClick() {
  PlayClick(world());
  const AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  const UserData& player = data->userData();
  if (!DeckHasFreeSlot(player.selectAbilities.size(), player.numberOfBuyAbilitySlot,
                       std::numeric_limits<std::size_t>::max())) {
    ShowErrorSlot();
    return;
  }
  if (MainUI* home = MainUI::Instance(world())) home->OnClickEquipItem(abilityType_);
  Hide();
}

void PopupDeckUI::OnRemoveClick() {
  PlayClick(world());
  if (MainUI* home = MainUI::Instance(world())) home->OnClickUnEquipItem(abilityType_);
  Hide();
}

void PopupDeckUI::ShowErrorSlot() {
  engine::GameObject* notice = errorSlot.get();
  if (notice == nullptr) return;
  notice->SetActive(true);
  engine::TweenManager& tweens = world().tweens();
  tweens.Kill(*notice);
  // A killed pulse can leave the notice partly enlarged, say at 1.07, so each pulse starts again
  // from exactly 1.
  notice->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  engine::Sequence pulse = tweens.CreateSequence();
  pulse.Append(tweens.Scale(notice->transform(), {kPulseScale, kPulseScale, 1.0f}, kPulseSeconds));
  pulse.Append(tweens.Scale(notice->transform(), {1.0f, 1.0f, 1.0f}, kPulseSeconds));
  // The pulse grows to 1.1 and shrinks back in 0.5 s each, one second in all, on unscaled time
  // like the slide, so a stopped game clock does not freeze it.
  pulse.SetUnscaled();
}

}  // namespace game
