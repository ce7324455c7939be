/*
 * Drives one ability button: its cooldown overlay, highlight and availability. SetData fills it
 * and starts it cooling down, FixedUpdate counts the time, and a click selects or deselects the
 * ability through GameUI. The button accepts clicks only when the cooldown is over and SetActive
 * has reported the ability as affordable; RefreshInteractable combines the two and must follow a
 * change to either.
 */
#include "game/battle_ui/ability_button.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "game/battle_ui/bind_click.h"
#include "game/battle_ui/game_ui.h"
#include "game/prefabs/sprite_loading.h"

namespace game {

void AbilityButton::InitView() {
  BindClick(button, *this, &AbilityButton::OnAbilityClick);
  isTimerActive_ = false;
}

void AbilityButton::SetData(AbilityType abilityType, std::string_view icon, float coolDown,
                            int energy) {
  abilityType_ = abilityType;
  energy_ = energy;
  coolDown_ = coolDown;
  if (engine::Label* text = energyText.get()) text->SetText(fmt::format("{}", energy));
  if (engine::UiImage* picture = image.get()) SetSprite(world(), *picture, icon);
  isTimerActive_ = true;
  // Counts as too dear until SetActive says otherwise, so the end of the cooldown alone does not
  // enable the button.
  isActive_ = false;
  if (engine::Button* b = button.get()) b->SetInteractable(false);
}

// The overlay shows the share of the cooldown still left: 2.5 seconds into a cooldown of 10 it is
// filled to 0.75.
void AbilityButton::FixedUpdate() {
  if (!isTimerActive_) return;
  time_ += world().time().fixedDeltaTime();
  // A cooldown of 0 is over at the first step, and the overlay never leaves 0..1.
  const float left = coolDown_ > 0.0f ? 1.0f - time_ / coolDown_ : 0.0f;
  if (engine::UiImage* overlay = timerSlider.get())
    overlay->SetFillAmount(std::clamp(left, 0.0f, 1.0f));
  if (time_ < coolDown_) return;
  isTimerActive_ = false;
  RefreshInteractable();
}

bool AbilityButton::highlighted() const {
  const engine::GameObject* shown = highlight.get();
  return shown != nullptr && shown->activeSelf();
}

// Works as a toggle, with the highlight itself as the record of being selected.
void AbilityButton::OnAbilityClick() {
  if (isTimerActive_) return;
  GameUI* ui = GameUI::Instance(world());
  if (highlighted()) {
    if (ui != nullptr) ui->DeSelectAbility();
    HideHighlight();
    return;
  }
  // The hub hides every highlight first, so the selection moves here.
  if (ui != nullptr) ui->SelectAbility(abilityType_);
  if (engine::GameObject* shown = highlight.get()) shown->SetActive(true);
  ScaleTo(kSelectedScale);
}

void AbilityButton::HideHighlight() {
  if (engine::GameObject* shown = highlight.get()) shown->SetActive(false);
  ScaleTo(1.0f);
}

void AbilityButton::ScaleTo(float scale) {
  engine::TweenManager& tweens = world().tweens();
  // Ends a scaling still in progress, so that quick clicks do not leave two tweens pulling at the
  // same transform.
  tweens.Kill(gameObject());
  // Unscaled time lets the button respond even while the game is paused or sped up.
  tweens.Scale(transform(), {scale, scale, 1.0f}, kScaleSeconds).SetUnscaled();
}

// Restarts the cooldown from zero and drops the highlight; affordability is kept as last reported.
void AbilityButton::Active() {
  HideHighlight();
  time_ = 0.0f;
  isTimerActive_ = true;
  RefreshInteractable();
}

// Changes affordability only; a running cooldown still keeps the button disabled.
void AbilityButton::SetActive(bool affordable) {
  isActive_ = affordable;
  if (engine::Label* text = energyText.get()) text->SetColor(affordable ? kAffordable : kTooDear);
  RefreshInteractable();
}

void AbilityButton::RefreshInteractable() {
  if (engine::Button* b = button.get()) b->SetInteractable(!isTimerActive_ && isActive_);
}

// Not a plain getter: it also removes the highlight, without telling GameUI.
engine::Button* AbilityButton::GetButton() {
  if (highlighted()) HideHighlight();
  return button.get();
}

}  // namespace game
