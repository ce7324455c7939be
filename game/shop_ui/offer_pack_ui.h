#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "game/data/config/market_resources.h"

namespace game {

class DailyRewardView;
class OfferPackItem;

// The shop screen's offers section: the offers of the moment (one large item, or several
// small ones) or a coming-soon placeholder, beside the daily reward calendar. It refreshes
// each time it is enabled and after an offer-pack purchase; offers show only while the data
// store lets the section show them. The home tutorial reaches the calendar's days through it.
class OfferPackUI : public engine::Component {
 public:
  // Scene data.
  engine::Ref<DailyRewardView> dailyRewardView;
  engine::Ref<OfferPackItem> offerPackSingle;
  std::vector<engine::Ref<OfferPackItem>> offerPackes;
  engine::Ref<engine::GameObject> parentOfferPack;
  engine::Ref<engine::GameObject> offerPackComingSoon;

  // Binds the items, hides them, shows the placeholder and loads the offers.
  void InitView();
  // Fetches the current offers and fills the items with them.
  void RefreshOfferPackData();
  // Refreshes, then shows the offers or the placeholder.
  void CheckOfferPack();
  void ShowDailyReward();
  // The claim button of calendar day `index` (null when there is none), and whether it can be
  // claimed now.
  engine::Button* GetDailyItemButton(int index);
  bool CanCliamDailyItem(int index);

  const std::vector<OfferPackData>& offerPackDatas() const { return offerPackDatas_; }

 protected:
  void OnEnable() override;

 private:
  std::vector<OfferPackData> offerPackDatas_;
};

}  // namespace game
