#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/price_value.h"

namespace game {

// The revive offer when the gate falls in a normal level: a price in gold or gems that rises
// with each revive bought in this battle; giving up asks once more while a win streak would be
// lost. It slides on real time, since the battle is paused behind it.
class PopupReviveView : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.3f;
  // The panel rests this far below its place while hidden (reference pixels).
  static constexpr float kHiddenOffset = -1200.0f;
  static constexpr engine::Color kShortColor{1.0f, 0.0f, 0.0f, 1.0f};

  // Scene data.
  engine::Ref<engine::RectTransform> popup;
  engine::Ref<engine::GameObject> parentLoseGift;
  engine::Ref<engine::GameObject> parentDescription;
  engine::Ref<engine::Button> reviveButton;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Label> priceText;
  engine::Ref<engine::UiImage> currencyImage;
  std::vector<engine::Ref<engine::GameObject>> imagesAbilities;

  void InitView();
  void Show();
  void Hide();
  void OnReviveClick();
  void OnCloseClick();
  // Whether giving up warns about the win streak first.
  bool CanShowLoseEmpireGift() const;

  int countRevive() const { return countRevive_; }
  bool sureClose() const { return sureClose_; }
  const PriceValue& price() const { return price_; }
  bool shown() const { return shown_; }

 private:
  engine::Vec2 mainPosition_;
  int countRevive_ = 0;
  bool sureClose_ = false;
  bool shown_ = false;
  PriceValue price_;
};

}  // namespace game
