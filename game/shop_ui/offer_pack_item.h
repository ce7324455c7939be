#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/event/event.h"
#include "engine/locale/localized_label.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/market_resources.h"

namespace game {

// One offer pack on show: its gems and gold, the original and the discounted price, the
// discount, its title, and the time left of the offer period, refreshed once a minute of real
// time while the item is enabled. A tap buys it through the Myket component once prices are
// ready.
class OfferPackItem : public engine::Component {
 public:
  static constexpr double kRefreshSeconds = 60.0;
  static constexpr const char* kDiscountKey = "VALUE_DISCOUNT";

  // Scene data.
  engine::Ref<engine::Label> amountGemText;
  engine::Ref<engine::Label> amountGoldText;
  engine::Ref<engine::Label> timer;
  engine::Ref<engine::Label> priceOrginalText;
  engine::Ref<engine::Label> priceDiscountText;
  engine::Ref<engine::UiImage> gemImage;
  engine::Ref<engine::UiImage> goldImage;
  engine::Ref<engine::Button> buyButton;
  engine::Ref<engine::LocalizedLabel> discountText;
  engine::Ref<engine::LocalizedLabel> titleOfferPack;
  engine::Ref<engine::GameObject> loadingPrice;
  engine::Ref<engine::GameObject> parentPrice;

  // Binds the buy button, dropping earlier handlers.
  void InitView();
  void SetData(const OfferPackData& data);
  void OnBuyClick();
  // The time left of the offer period into the timer text.
  void RefreshTimer();
  void UpdatePrice();
  void SetActiveLoading(bool active);

  const std::string& productId() const { return productId_; }
  bool counting() const { return countdown_.running(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine Countdown();
  void WritePrices();

  std::string productId_;
  float priceOrginal_ = 0.0f;
  float priceDiscount_ = 0.0f;
  float discount_ = 0.0f;
  float durationHours_ = 0.0f;
  engine::RoutineHandle countdown_;
  engine::Subscription fetchSubscription_;
};

}  // namespace game
