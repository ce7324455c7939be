/*
 * Shows one ability's icon and energy cost, reports a tap to the home by ability type, and
 * animates the selected look. The badge is worked out from the balances and upgrades at the time
 * of CheckAndShowBadge, so that must run again after either changes. OnClick does not light the
 * button itself; Selected and UnSelected do that when called.
 */
#include "game/home/upgrade/ability_tab_button_ui.h"

#include <string>

#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/home/main_ui.h"
#include "game/home/upgrade/upgrade_rules.h"
#include "game/prefabs/sprite_loading.h"
#include "game/services/audio_manager.h"

namespace game {

void AbilityTabButtonUI::InitView() {
  BindClick(abilityButton, *this, &AbilityTabButtonUI::OnClick);
}

void AbilityTabButtonUI::SetData(const SpriteId& sprite, AbilityType abilityType, int energy) {
  if (engine::UiImage* icon = abilityIcon.get()) SetSprite(world(), *icon, sprite);
  abilityType_ = abilityType;
  if (engine::Label* text = energyText.get()) text->SetText(std::to_string(energy));
  // Comes after abilityType_ is set, since the badge is looked up by that type.
  CheckAndShowBadge();
}

void AbilityTabButtonUI::CheckAndShowBadge() {
  engine::GameObject* mark = badge.get();
  if (mark == nullptr) return;
  // Hidden first, so a missing record or an ability absent from the configuration leaves no old
  // badge showing.
  mark->SetActive(false);
  const AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  for (const AbilityData& ability : data->abilities().ablities) {
    if (ability.abilityType != abilityType_) continue;
    mark->SetActive(AbilityButtonBadge(ability, data->userData().UpgradeAbilityDatas,
                                       Balances{data->coin(), data->gem()}));
    return;
  }
}

bool AbilityTabButtonUI::badgeShown() const {
  const engine::GameObject* mark = badge.get();
  return mark != nullptr && mark->activeSelf();
}

void AbilityTabButtonUI::OnClick() {
  if (AudioManager* audio = AudioManager::Instance(world())) audio->Click();
  if (MainUI* home = MainUI::Instance(world())) home->OnClickAbilityItem(abilityType_);
}

void AbilityTabButtonUI::Selected() {
  ScaleTo(kSelectedScale);
  if (engine::GameObject* light = glow.get()) light->SetActive(true);
}

void AbilityTabButtonUI::UnSelected() {
  ScaleTo(1.0f);
  if (engine::GameObject* light = glow.get()) light->SetActive(false);
}

void AbilityTabButtonUI::ScaleTo(float scale) {
  engine::TweenManager& tweens = world().tweens();
  // Stops a scaling still under way, so that selecting and unselecting in quick succession does
  // not leave two tweens pulling towards 1.05 and 1.
  tweens.Kill(gameObject());
  tweens.Scale(transform(), {scale, scale, 1.0f}, kSelectSeconds);
}

}  // namespace game
