/*
 * Runs the settings screen: slider events change the audio volume at once and are remembered in
 * `musicValue_` and `effectValue_`, which OnBackClick later writes to AppData. Show loads those
 * two fields from the player's data, so it must come before OnBackClick, or the defaults of 1
 * would be stored. InitView comes before both, since it binds the controls and records the resting
 * position used by the slides.
 */
#include "game/home/settings/setting_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform_tween.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/home/settings/popup_language.h"
#include "game/services/audio_manager.h"

namespace game {

void SettingUI::InitView() {
  if (PopupLanguage* language = popupLanguage.get()) language->InitView();
  BindClick(languageButton, *this, &SettingUI::ShowLanguagePopup);
  BindClick(backButton, *this, &SettingUI::OnBackClick);
  // Taken from the panel's current place, so InitView must run while the panel is at rest; a
  // hidden panel would make kHiddenY its destination.
  if (engine::RectTransform* screen = panel.get()) mainPosition = screen->anchoredPosition();
  engine::Ref<SettingUI> self(this);
  if (engine::Slider* music = musicSlider.get()) {
    // Clearing earlier listeners keeps a repeated InitView from handling each change twice.
    music->onValueChanged().RemoveAllListeners();
    music->onValueChanged().AddListener([self](float value) {
      if (SettingUI* settings = self.get()) settings->OnMusicChanged(value);
    });
  }
  if (engine::Slider* effect = effectSlider.get()) {
    effect->onValueChanged().RemoveAllListeners();
    effect->onValueChanged().AddListener([self](float value) {
      if (SettingUI* settings = self.get()) settings->OnEffectChanged(value);
    });
  }
}

void SettingUI::Show() {
  shown_ = true;
  gameObject().SetActive(true);
  if (engine::RectTransform* screen = panel.get()) {
    engine::TweenManager& tweens = world().tweens();
    tweens.Kill(*screen);
    // Only the height differs from the resting place, so the slide is purely vertical.
    screen->SetAnchoredPosition({mainPosition.x, kHiddenY});
    engine::TweenAnchoredPosition(tweens, *screen, mainPosition, kSlideSeconds);
  }
  // Without AppData the fields keep their last values, and the sliders show those.
  if (const AppData* data = AppData::Instance(world())) {
    musicValue_ = data->userData().soundMusic;
    effectValue_ = data->userData().soundEffect;
  }
  // Setting the value silently keeps opening the screen from running OnMusicChanged and setting
  // the volume again.
  if (engine::Slider* music = musicSlider.get()) music->SetValueWithoutNotify(musicValue_);
  if (engine::Slider* effect = effectSlider.get()) effect->SetValueWithoutNotify(effectValue_);
}

void SettingUI::Hide() {
  shown_ = false;
  engine::RectTransform* screen = panel.get();
  if (screen == nullptr) {
    gameObject().SetActive(false);
    return;
  }
  engine::TweenManager& tweens = world().tweens();
  // A Show still sliding in would otherwise compete with this slide for the panel's position.
  tweens.Kill(*screen);
  engine::Ref<SettingUI> self(this);
  engine::TweenAnchoredPosition(tweens, *screen, {mainPosition.x, kHiddenY}, kSlideSeconds)
      .OnComplete([self] {
        // If Show ran again before the slide ended, `shown_` is true and the screen stays active.
        if (SettingUI* settings = self.get(); settings != nullptr && !settings->shown()) {
          settings->gameObject().SetActive(false);
        }
      });
}

void SettingUI::ShowLanguagePopup() {
  if (PopupLanguage* language = popupLanguage.get()) language->Show();
}

void SettingUI::OnMusicChanged(float value) {
  musicValue_ = value;
  if (AudioManager* audio = AudioManager::Instance(world())) audio->SetMusicVolume(value);
}

void SettingUI::OnEffectChanged(float value) {
  effectValue_ = value;
  if (AudioManager* audio = AudioManager::Instance(world())) audio->SetEffectVolume(value);
}

void SettingUI::OnBackClick() {
  if (AppData* data = AppData::Instance(world())) {
    // Both values are written even if one slider was moved: with 0.4 and 0.8 loaded and music
    // dragged to 0.6, this stores 0.6 and 0.8.
    data->SetChangeAudioVolume(musicValue_, effectValue_);
  }
  if (AudioManager* audio = AudioManager::Instance(world())) audio->BackClick();
  Hide();
}

}  // namespace game
