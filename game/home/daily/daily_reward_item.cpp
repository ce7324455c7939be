/*
 * Draws one day of a reward calendar and carries out its claim. SetData resets the item to its
 * locked or claimed look, and Selected, which must come after it, makes the item current. From
 * then on Update asks the data store through RefreshCountdown until CanClaimReward opens the
 * button. The press runs OnClaimClick, which records the claim and, for the grand chest, plays the
 * reveal. The flags isCurrent_ and isCanClaim_ steer all of this: polling needs the first without
 * the second, and a claim needs the second.
 */
#include "game/home/daily/daily_reward_item.h"

#include <cmath>
#include <cstdint>

#include "engine/core/world.h"
#include "engine/locale/invariant_format.h"
#include "engine/locale/localization.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_tween.h"
#include "game/data/app_data.h"
#include "game/prefabs/sprite_loading.h"
#include "game/services/notification_manager.h"

namespace game {

namespace {

constexpr std::string_view kDayKey = "TITLE_DAY";
constexpr std::string_view kClaimKey = "TITLE_CLAIM";

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.get()) target->SetActive(shown);
}

void SetAmount(const engine::Ref<engine::Label>& label, int amount) {
  if (engine::Label* text = label.get())
    text->SetText(engine::FormatNumber(static_cast<std::int64_t>(amount), "#,0"));
}

}  // namespace

std::string FormatDailyCountdown(double remainingSeconds) {
  // The wait is raised to zero before rounding down, so a negative one gives 00:00:00. For 90061.9
  // seconds the total is 90061, which splits into 25 hours, 1 minute and 1 second: 25:01:01.
  const auto total = static_cast<std::int64_t>(std::floor(std::max(remainingSeconds, 0.0)));
  return engine::FormatComposite("{0:D2}:{1:D2}:{2:D2}",
                                 {total / 3600, total % 3600 / 60, total % 60});
}

void DailyRewardItem::InitView() {
  engine::Ref<DailyRewardItem> self(this);
  if (engine::Button* button = claimButton.get()) {
    button->onClick().AddListener([self] {
      if (DailyRewardItem* item = self.get()) item->OnClaimClick();
    });
  }
}

void DailyRewardItem::SetData(int day, int gemReward, int goldReward, bool isClaimed) {
  day_ = day;
  if (engine::LocalizedLabel* title = titleDay.get()) {
    title->SetArguments({std::to_string(day)});
    title->SetKey(std::string(kDayKey));
    title->Refresh();
  }
  isCanClaim_ = false;
  isCurrent_ = false;
  // The tweens stop before the scale is reset; a select tween still running from an earlier
  // Selected would otherwise go on changing it.
  world().tweens().Kill(gameObject());
  transform().SetLocalScale(engine::Vec3::One());
  SetShown(glow, false);
  SetShown(claim, false);
  // The button starts closed whatever the day's state, and only CanClaimReward opens it.
  if (engine::Button* button = claimButton.get()) button->SetInteractable(false);

  // Day 7 swaps the single icon and amount for the chest layout. A day above 7 takes neither
  // branch below and keeps the icon and amount it already has.
  const bool grand = day == kGrandChestDay;
  if (engine::UiImage* icon = iconReward.get()) icon->gameObject().SetActive(!grand);
  if (engine::Label* amount = amountRewardText.get()) amount->gameObject().SetActive(!grand);
  SetShown(parentChest, grand);
  SetShown(grandChest, grand);
  if (grand) {
    SetAmount(amountGoldChest, goldReward);
    SetAmount(amountGemChest, gemReward);
    SetShown(chestClose, !isClaimed);
    SetShown(chestOpen, isClaimed);
  } else if (day < kGrandChestDay) {
    // An ordinary day shows its one currency; a day with both, or neither, keeps the layout's.
    if (gemReward == 0 && goldReward > 0) {
      if (engine::UiImage* icon = iconReward.get()) SetSprite(world(), *icon, goldSprite);
      SetAmount(amountRewardText, goldReward);
    } else if (goldReward == 0 && gemReward > 0) {
      if (engine::UiImage* icon = iconReward.get()) SetSprite(world(), *icon, gemSprite);
      SetAmount(amountRewardText, gemReward);
    }
  }
  SetShown(claimed, isClaimed);
  SetShown(iconClaimed, isClaimed);
  SetShown(lockObject, !isClaimed);
  // Has to follow the chest layout above, which has just shown this object for day 7.
  if (isClaimed) SetShown(grandChest, false);
}

void DailyRewardItem::Selected(std::function<void()> onClaim) {
  // InitView must have added the item's own listener before this one, since the refresh in
  // `onClaim` relies on the data that OnClaimClick has changed.
  if (engine::Button* button = claimButton.get()) button->onClick().AddListener(std::move(onClaim));
  SetShown(iconClaimed, false);
  SetShown(lockObject, false);
  SetShown(claimed, false);
  SetShown(grandChest, false);
  SetShown(claim, true);
  SetShown(glow, true);
  engine::TweenManager& tweens = world().tweens();
  tweens.Kill(gameObject());
  tweens.Scale(transform(), {kSelectedScale, kSelectedScale, 1.0f}, kSelectSeconds).SetUnscaled();
  // The flags and the closed button are set before RefreshCountdown, which may find the reward
  // ready and open the button within this same call. Set afterwards, they would undo that.
  isCanClaim_ = false;
  isCurrent_ = true;
  if (engine::Button* button = claimButton.get()) button->SetInteractable(false);
  // At once, so the label never shows an old text for a frame.
  RefreshCountdown();
}

void DailyRewardItem::CanClaimReward() {
  // This also ends the polling in Update, so the label and the button are set once per selection.
  isCanClaim_ = true;
  if (engine::Label* label = titleClaimText.get()) {
    const auto* strings = world().GetSystem<engine::Localization>();
    // Without a localization system the key itself is shown.
    label->SetText(strings != nullptr ? strings->Lookup(kClaimKey) : std::string(kClaimKey));
  }
  if (engine::Button* button = claimButton.get()) button->SetInteractable(true);
}

void DailyRewardItem::RefreshCountdown() {
  const AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  double remaining = 0.0;
  // When the answer is no, `remaining` holds the wait in seconds for the countdown text.
  if (data->CanOpenChest(remaining)) {
    CanClaimReward();
  } else if (engine::Label* label = titleClaimText.get()) {
    label->SetText(FormatDailyCountdown(remaining));
  }
}

void DailyRewardItem::Update() {
  if (isCurrent_ && !isCanClaim_) RefreshCountdown();
}

void DailyRewardItem::OnClaimClick() {
  if (!isCanClaim_) return;
  AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  // Both flags drop before the data changes: a second press then returns at the top, and Update no
  // longer rewrites the label of a claimed day.
  isCanClaim_ = false;
  isCurrent_ = false;
  // This removes the item's own claim handler too, so the item cannot claim again until InitView
  // adds it back.
  if (engine::Button* button = claimButton.get()) button->onClick().RemoveAllListeners();
  data->OpenShopChest();
  NotificationManager::SendNotificationDailyReward(world());
  if (day_ >= kGrandChestDay) RevealChest();
}

void DailyRewardItem::RevealChest() {
  engine::GameObject* reward = rewardChest.get();
  if (reward == nullptr) return;
  engine::RectTransform& rect = engine::RectTransform::Of(*reward);
  engine::TweenManager& tweens = world().tweens();
  // The rise is relative to the position at the time of the claim: a reward at y = 20 ends at y =
  // 70.
  const engine::Vec2 at = rect.anchoredPosition();
  // Scaled to zero before it is activated, so that it grows into view instead of appearing at full
  // size first.
  reward->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
  reward->SetActive(true);
  SetShown(chestClose, false);
  SetShown(chestOpen, true);
  tweens.Scale(reward->transform(), engine::Vec3::One(), kRevealSeconds).SetUnscaled();
  engine::TweenAnchoredPosition(tweens, rect, {at.x, at.y + kRevealRise}, kRevealSeconds)
      .SetUnscaled();
  // The reward is hidden 2 seconds after the start, which leaves it at rest for 1.5 seconds after
  // the half-second motion. The callback holds a Ref because the object may be gone by then.
  engine::Ref<engine::GameObject> target(reward);
  tweens
      .DelayedCall(kRevealShownSeconds,
                   [target] {
                     if (engine::GameObject* object = target.get()) object->SetActive(false);
                   })
      .SetUnscaled();
}

}  // namespace game
