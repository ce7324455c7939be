#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/game_config.h"
#include "game/home/popup_motion.h"

namespace game {

// The language popup: ten fixed languages, each button in its own language. A tap selects the
// language at once (when the string table offers it) and the popup stays open; the close
// button slides it away. The first scene shows it on a first start, the settings screen from
// its language button. It slides on real time.
class PopupLanguage : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.3f;
  // The stored codes, in the order of the buttons and of `imagesButtons`.
  static constexpr std::array<std::string_view, 10> kLanguageCodes = {
      "fa", "en", "ja", "zh-CN", "de", "ar", "ru", "pt", "tr", "es"};

  // Scene data.
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> persianButton;
  engine::Ref<engine::Button> englishButton;
  engine::Ref<engine::Button> russianButton;
  engine::Ref<engine::Button> arabicButton;
  engine::Ref<engine::Button> turkeyButton;
  engine::Ref<engine::Button> portugueseButton;
  engine::Ref<engine::Button> germanButton;
  engine::Ref<engine::Button> japanButton;
  engine::Ref<engine::Button> chinaButton;
  engine::Ref<engine::Button> espanishButton;
  // The backgrounds of the ten buttons, in the order of kLanguageCodes.
  std::vector<engine::Ref<engine::UiImage>> imagesButtons;
  SpriteId selectLanguageSprite;
  SpriteId deSelectLanguageSprite;
  engine::Ref<engine::RectTransform> popup;  // the sliding panel
  engine::Vec2 mainPosition;                 // the panel's resting place

  // Deactivates the popup and binds the buttons (earlier handlers removed).
  void InitView();
  // Slides in and highlights the current language, choosing one from the device when none is
  // stored yet.
  void Show();
  void Hide();
  void OnLanguageClick(std::string_view code);
  void UpdateView();

  bool shown() const { return motion_.shown(); }
  // The code whose button is highlighted; empty when none is.
  const std::string& highlighted() const { return highlighted_; }
  // The button of `code`; null for a code that is not one of the ten.
  engine::Button* LanguageButton(std::string_view code) const;

 private:
  PopupMotion motion_;
  std::string highlighted_;
};

}  // namespace game
