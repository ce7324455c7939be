#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace game {

class PopupLanguage;

// The settings screen: music and effect volume sliders that act at once, a button to the
// language popup, and back, which alone stores the volumes. Leaving another way keeps the new
// volumes for this run only. It slides from a fixed height below its place, on game time.
class SettingUI : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.1f;
  // Where the screen waits when hidden: a fixed height, not the screen's.
  static constexpr float kHiddenY = -600.0f;

  // Scene data. The rating and support buttons have no action and are not shown.
  engine::Ref<engine::Button> rateButton;
  engine::Ref<engine::Button> supportButton;
  engine::Ref<engine::Button> languageButton;
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Slider> musicSlider;
  engine::Ref<engine::Slider> effectSlider;
  engine::Ref<PopupLanguage> popupLanguage;
  engine::Ref<engine::RectTransform> panel;  // the sliding screen
  engine::Vec2 mainPosition;

  void InitView();
  // Slides in and puts the stored volumes into the sliders without raising their events.
  void Show();
  void Hide();
  void ShowLanguagePopup();
  void OnMusicChanged(float value);
  void OnEffectChanged(float value);
  // Stores both volumes, plays the back sound and hides.
  void OnBackClick();

  float musicValue() const { return musicValue_; }
  float effectValue() const { return effectValue_; }
  bool shown() const { return shown_; }

 private:
  float musicValue_ = 1.0f;
  float effectValue_ = 1.0f;
  bool shown_ = false;
};

}  // namespace game
