#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/data/config/config_types.h"

namespace game {

class DailyRewardItem;

// The daily reward calendar: one item per configured day, claimed in order, at most one a
// day; the data store keeps the 24-hour wait. It runs once: after the last day nothing is
// selected. The shop's offers section hosts it.
class DailyRewardView : public engine::Component {
 public:
  // Scene data.
  TemplateName dailyRewardItemPrefab;
  engine::Ref<engine::RectTransform> parentDailyReward;

  // Builds one item per configured day and selects the next day to claim.
  void InitView();
  // Redraws every item from the player's daily index and selects the next day; the claim press
  // runs it after the item's own handler.
  void UpdateData();
  // The claim button of day `index` (0-based); null when there is no such day.
  engine::Button* GetButton(int index) const;
  bool CanClaim(int index) const;
  DailyRewardItem* item(int index) const;
  std::size_t itemCount() const { return dailyRewardItems_.size(); }

 private:
  std::vector<engine::Ref<DailyRewardItem>> dailyRewardItems_;
};

}  // namespace game
