#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/price_value.h"
#include "game/home/popup_motion.h"

namespace game {

// Refills an empty ticket supply: back to the full supply for gold or gems at a price that
// rises with each refill, or one ticket for a rewarded ad, once until the tickets are full
// again. It slides on real time over the lobby.
class PopupReFillDungeon : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::Button> adButton;
  engine::Ref<engine::Button> buyButton;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::RectTransform> popup;
  engine::Ref<engine::UiImage> currencyImage;
  engine::Ref<engine::Label> priceText;

  virtual void InitView();
  // Fills the popup for `nameDungeon`'s record at `price` and shows it; `onRefreshTicket`
  // runs after a refill.
  void SetData(const PriceValue& price, std::string nameDungeon,
               std::function<void()> onRefreshTicket);
  void Show();
  void Hide();
  // Charges the price and fills the tickets; a short balance asks for the mini shop instead.
  void OnBuyClick();
  // One ticket for a watched ad.
  void OnAdClick();

  const PriceValue& price() const { return price_; }
  bool shown() const { return motion_.shown(); }
  bool adPending() const { return adPending_; }

 private:
  engine::Vec2 mainPosition_;
  PriceValue price_;
  std::string nameDungeon_;
  std::function<void()> onRefreshTicket_;
  PopupMotion motion_;
  bool adPending_ = false;
};

}  // namespace game
