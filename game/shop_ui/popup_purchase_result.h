#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/market_resources.h"
#include "game/home/popup_motion.h"

namespace game {

// The purchase result, in the home and the battle scenes: what a purchase brought (one product,
// or an offer pack's gems and gold) or that it failed. It slides on real time, so it also works
// over a paused battle; Continue slides it out without a sound.
class PopupPurchaseResult : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.5f;

  // Scene data.
  engine::Ref<engine::RectTransform> popup;
  engine::Ref<engine::GameObject> successPanel;
  engine::Ref<engine::GameObject> unSuccessPanel;
  engine::Ref<engine::Label> amountProduct;
  engine::Ref<engine::Label> secondAmountProduct;
  engine::Ref<engine::UiImage> iconProduct;
  engine::Ref<engine::UiImage> secondIconProduct;
  engine::Ref<engine::Button> continueButton;
  engine::Ref<engine::GameObject> secondProduct;

  // Records the resting place, binds Continue to Hide and deactivates the popup.
  void InitView();
  void ShowSuccessPurchase(const ProductData& product);
  void ShowSuccessPurchase(const OfferPackData& offerPackData);
  void ShowUnSuccessPurchase();
  void Hide();

  bool initialised() const { return initialised_; }
  bool shown() const { return motion_.shown(); }

 private:
  void Show(bool success);

  engine::Vec2 mainPosition_;
  PopupMotion motion_;
  bool initialised_ = false;
};

}  // namespace game
