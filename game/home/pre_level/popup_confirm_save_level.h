#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/home/popup_motion.h"

namespace game {

// Offered when the chosen level has a usable wave checkpoint: continue it for gems, or start
// afresh, which deletes it. The price is red and continuing is off while the gems are short.
class PopupConfirmSaveLevel : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.2f;
  static constexpr engine::Color kShortColor{1.0f, 0.0f, 0.0f, 1.0f};

  // Scene data.
  engine::Ref<engine::RectTransform> popup;
  engine::Ref<engine::Button> loadGame;
  engine::Ref<engine::Button> resetGame;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::UiImage> currencyLoadImage;
  engine::Ref<engine::Label> loadGemPriceText;
  engine::Vec2 mainPosition;
  int gemLoadPrice = 1;

  void InitView();
  void Show();
  void Hide();
  // Continue: charged once, at the press, against the balance of that moment.
  void OnLoadGameClick();
  void OnResetGameClick();

  bool shown() const { return motion_.shown(); }

 private:
  // The price's colour and the continue button's state for the balance now.
  void ShowPrice();

  PopupMotion motion_;
  // Continue or afresh was chosen since the popup opened.
  bool chosen_ = false;
};

}  // namespace game
