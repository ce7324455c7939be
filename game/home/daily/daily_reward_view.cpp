/*
 * Creates the calendar's items from the configured days and redraws them from the player's daily
 * index. InitView fills dailyRewardItems_ in configuration order and ends in UpdateData. A claim
 * press comes back to UpdateData through the callback given to Selected, so the selection moves on
 * with the index. A position in the list is the day's index throughout, also for the lookups.
 */
#include "game/home/daily/daily_reward_view.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/data/app_data.h"
#include "game/home/daily/daily_reward_item.h"

namespace game {

void DailyRewardView::InitView() {
  // A repeated InitView destroys the items of the earlier one first, so the calendar never holds
  // two sets.
  for (const engine::Ref<DailyRewardItem>& old : dailyRewardItems_) {
    if (DailyRewardItem* item = old.get()) world().Destroy(item->gameObject());
  }
  dailyRewardItems_.clear();
  const AppData* data = AppData::Instance(world());
  if (data == nullptr || data->dailyRewards().empty()) return;
  engine::GameObject* parent = parentDailyReward ? &parentDailyReward->gameObject() : nullptr;
  for (std::size_t i = 0; i < data->dailyRewards().size(); ++i) {
    engine::GameObject* object = world().Instantiate(dailyRewardItemPrefab, parent);
    DailyRewardItem* item = object != nullptr ? object->GetComponent<DailyRewardItem>() : nullptr;
    if (item == nullptr) {
      engine::Log::Error("daily rewards: template '{}' makes no day item", dailyRewardItemPrefab);
      // Every pass uses the same template, so the loop stops at the first failure. The days built
      // before it stay and are still drawn.
      break;
    }
    // Runs before UpdateData, so that the item's claim handler stands ahead of the refresh that
    // Selected adds.
    item->InitView();
    dailyRewardItems_.emplace_back(item);
  }
  UpdateData();
}

void DailyRewardView::UpdateData() {
  const AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  const std::vector<DailyReward>& days = data->dailyRewards();
  const int next = data->userData().DailyRewardIndex;
  engine::Ref<DailyRewardView> self(this);
  // Bounded by both lists, as there can be fewer items than days when building stopped early.
  for (std::size_t i = 0; i < dailyRewardItems_.size() && i < days.size(); ++i) {
    DailyRewardItem* item = dailyRewardItems_[i].get();
    if (item == nullptr) continue;
    const int index = static_cast<int>(i);
    // With `next` at 2, items 0 and 1 are claimed, item 2 is selected and the later ones stay
    // locked. With `next` equal to the number of days, all are claimed and none is selected.
    // SetData comes first because it clears what Selected sets.
    item->SetData(days[i].DayNumber, days[i].RewardGem, days[i].RewardGold, index < next);
    if (index == next) {
      item->Selected([self] {
        if (DailyRewardView* view = self.get()) view->UpdateData();
      });
    }
  }
}

DailyRewardItem* DailyRewardView::item(int index) const {
  // An index outside the list gives null, which GetButton passes on as null and CanClaim as false.
  if (index < 0 || static_cast<std::size_t>(index) >= dailyRewardItems_.size()) return nullptr;
  return dailyRewardItems_[static_cast<std::size_t>(index)].get();
}

engine::Button* DailyRewardView::GetButton(int index) const {
  const DailyRewardItem* day = item(index);
  return day != nullptr ? day->GetButton() : nullptr;
}

bool DailyRewardView::CanClaim(int index) const {
  const DailyRewardItem* day = item(index);
  return day != nullptr && day->CanClaim();
}

}  // namespace game
