#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/config_types.h"

namespace game {

// The countdown of the daily calendar: whole hours (past 24 when the wait is longer),
// minutes and seconds of `remainingSeconds`, "HH:MM:SS"; nothing below zero.
std::string FormatDailyCountdown(double remainingSeconds);

// One day of the daily calendar. A day is locked (still to come), current (the next to claim,
// counting down to the moment the data store allows it), claimable, or claimed. Day 7 is the
// grand chest with gold and gems together, which opens with a small reveal when claimed.
class DailyRewardItem : public engine::Component {
 public:
  static constexpr int kGrandChestDay = 7;
  static constexpr float kSelectedScale = 1.2f;
  static constexpr float kSelectSeconds = 0.5f;
  static constexpr float kRevealSeconds = 0.5f;
  static constexpr float kRevealRise = 50.0f;
  static constexpr float kRevealShownSeconds = 2.0f;

  // Scene data.
  engine::Ref<engine::UiImage> iconReward;
  engine::Ref<engine::Label> amountRewardText;
  engine::Ref<engine::Label> amountGemChest;
  engine::Ref<engine::Label> amountGoldChest;
  engine::Ref<engine::GameObject> parentChest;
  engine::Ref<engine::GameObject> chestOpen;
  engine::Ref<engine::GameObject> chestClose;
  engine::Ref<engine::GameObject> rewardChest;
  engine::Ref<engine::GameObject> glow;
  engine::Ref<engine::GameObject> lockObject;
  engine::Ref<engine::GameObject> claimed;
  engine::Ref<engine::GameObject> claim;
  engine::Ref<engine::GameObject> iconClaimed;
  engine::Ref<engine::GameObject> grandChest;
  engine::Ref<engine::LocalizedLabel> titleDay;
  engine::Ref<engine::Button> claimButton;
  engine::Ref<engine::Label> titleClaimText;
  SpriteId gemSprite;
  SpriteId goldSprite;

  // Adds the item's own claim handler to its button.
  void InitView();
  void SetData(int day, int gemReward, int goldReward, bool isClaimed);
  // Makes this the next day to claim; `onClaim` runs after the item's own handler on the
  // claim press (the calendar's refresh).
  void Selected(std::function<void()> onClaim);
  engine::Button* GetButton() const { return claimButton.get(); }
  bool CanClaim() const { return isCanClaim_; }
  bool isCurrent() const { return isCurrent_; }
  int day() const { return day_; }
  void OnClaimClick();

 protected:
  void Update() override;

 private:
  void CanClaimReward();
  // Shows the claim label or the time still to wait.
  void RefreshCountdown();
  void RevealChest();

  bool isCanClaim_ = false;
  bool isCurrent_ = false;
  int day_ = 0;
};

}  // namespace game
