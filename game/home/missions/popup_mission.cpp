/*
 * Runs the missions popup: a strip of chests, the rows of the selected chest and the claim of its
 * reward. SetData copies the configured chests, binds their clicks and lists the claimable ones in
 * indexOfShowBadges_, which also drives the badge on the home screen. Show slides the panel in and
 * only then selects a chest through OnChestClick, which fills the rows, sets the claim button and
 * starts the scroll that Update carries on. OnClaimClick acts on indexOfChestSelected_, and
 * InitView must come before the rest because it stores the resting position and loads the chests.
 */
#include "game/home/missions/popup_mission.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform_tween.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/home/main_ui.h"
#include "game/home/missions/chest_mission_item_view.h"
#include "game/home/missions/mission_item_view.h"
#include "game/home/missions/mission_progress.h"

namespace game {

// Keeps the panel's position before a slide moves it; Show returns to it, and both Show and Hide
// work out the place below the screen from it.
void PopupMission::InitView() {
  if (engine::RectTransform* panel = popup.get()) mainPopupPosition = panel->anchoredPosition();
  BindClick(claimButton, *this, &PopupMission::OnClaimClick);
  BindClick(closeButton, *this, &PopupMission::Hide);
  SetData();
}

// Without player data a chest reads as unclaimed, but ChestDone then says not done, so nothing
// becomes claimable.
bool PopupMission::Claimed(int index) const {
  const AppData* data = AppData::Instance(world());
  if (data == nullptr || index < 0) return false;
  const std::vector<bool>& claims = data->userData().ClaimMissionReward;
  // A chest configured after the record was made has no flag yet: it is unclaimed.
  return static_cast<std::size_t>(index) < claims.size() && claims[static_cast<std::size_t>(index)];
}

bool PopupMission::ChestDone(int index) const {
  const AppData* data = AppData::Instance(world());
  if (data == nullptr || index < 0 || static_cast<std::size_t>(index) >= missions_.size()) {
    return false;
  }
  const std::vector<MissionItem>& items = missions_[static_cast<std::size_t>(index)].MissionItems;
  // An empty chest would match 0 of 0, so it is ruled out first and cannot be claimed.
  return !items.empty() &&
         CountDoneMissions(items, data->userData()) == static_cast<int>(items.size());
}

void PopupMission::UpdateHomeBadge() const {
  if (MainUI* home = MainUI::Instance(world()))
    home->ActiveMissionBadge(!indexOfShowBadges_.empty());
}

void PopupMission::SetData() {
  const AppData* data = AppData::Instance(world());
  missions_ = data != nullptr ? data->missions() : std::vector<MissionCollectionItem>{};
  indexOfShowBadges_.clear();
  // Stops at the shorter list, so surplus chests on either side are left alone and the mismatch is
  // logged below.
  for (std::size_t i = 0; i < missions_.size() && i < chestItems.size(); ++i) {
    ChestMissionItemView* chest = chestItems[i].get();
    if (chest == nullptr) continue;
    const int index = static_cast<int>(i);
    const bool claimed = Claimed(index);
    // Only the first unclaimed chest sets the start: with chests 0 and 1 claimed it becomes 2. If
    // all are claimed it can stay -1, and Show then opens chest 0.
    if (!claimed && indexOfStart_ == -1) indexOfStart_ = index;
    // Must come before the chest's SetData, which adds a handler; otherwise calling this method
    // again would leave two on one button.
    chest->InitView();
    engine::Ref<PopupMission> self(this);
    chest->SetData(claimed ? missions_[i].OpenChestSprite : missions_[i].CloseChestSprit,
                   [self, index] {
                     if (PopupMission* view = self.get()) view->OnChestClick(index);
                   });
    const bool ready = !claimed && ChestDone(index);
    chest->SetActiveBadge(ready);
    if (ready) indexOfShowBadges_.push_back(index);
  }
  if (missions_.size() != chestItems.size()) {
    engine::Log::Error("missions: {} chests configured, the popup shows {}", missions_.size(),
                       chestItems.size());
  }
  UpdateHomeBadge();
}

void PopupMission::Show() {
  const int start = indexOfStart_ == -1 ? 0 : indexOfStart_;
  shown_ = true;
  gameObject().SetActive(true);
  // Nothing is selected until the slide has ended, so nothing can be claimed meanwhile.
  indexOfChestSelected_ = -1;
  if (engine::Button* claim = claimButton.get()) claim->SetInteractable(false);
  // The opposite end from the 1 that GoToTop runs to, so the list scrolls through once the first
  // chest is selected.
  if (engine::ScrollView* list = scroll.get()) list->SetVerticalNormalizedPosition(0.0f);
  if (engine::RectTransform* bubble = rewardParent.get()) bubble->gameObject().SetActive(false);
  engine::RectTransform* panel = popup.get();
  // With no panel there is no slide to wait for, so the chest is selected at once.
  if (panel == nullptr) {
    OnChestClick(start);
    return;
  }
  engine::TweenManager& tweens = world().tweens();
  tweens.Kill(*panel);
  panel->SetAnchoredPosition(PopupMotion::BelowScreen(*panel, mainPopupPosition));
  engine::Ref<PopupMission> self(this);
  engine::TweenAnchoredPosition(tweens, *panel, mainPopupPosition, kSlideSeconds)
      .SetUnscaled()
      .OnComplete([self, start] {
        if (PopupMission* view = self.get()) view->OnChestClick(start);
      });
}

void PopupMission::Hide() {
  shown_ = false;
  engine::RectTransform* panel = popup.get();
  if (panel == nullptr) {
    gameObject().SetActive(false);
    return;
  }
  engine::TweenManager& tweens = world().tweens();
  tweens.Kill(*panel);
  engine::Ref<engine::GameObject> target(&gameObject());
  engine::Ref<PopupMission> self(this);
  engine::TweenAnchoredPosition(tweens, *panel, PopupMotion::BelowScreen(*panel, mainPopupPosition),
                                kSlideSeconds)
      .SetUnscaled()
      .OnComplete([self, target] {
        PopupMission* view = self.get();
        engine::GameObject* object = target.get();
        // Show may have reopened the popup during the slide; shown_ is then true and the object
        // has to stay active.
        if (view != nullptr && object != nullptr && !view->shown()) object->SetActive(false);
      });
}

// Returns how many missions are done among the rows in use. A mission without a row is not
// counted: with 5 missions and 4 rows the result is at most 4, so OnChestClick keeps the claim
// button off.
int PopupMission::FillRows(const MissionCollectionItem& chest) {
  const std::vector<MissionItem>& items = chest.MissionItems;
  int done = 0;
  for (std::size_t i = 0; i < missionItems.size(); ++i) {
    MissionItemView* row = missionItems[i].get();
    if (row == nullptr) continue;
    const bool used = i < items.size();
    row->gameObject().SetActive(used);
    if (!used) continue;
    row->SetData(items[i]);
    done += row->IsDone();
  }
  if (items.size() > missionItems.size()) {
    engine::Log::Error("missions: a chest holds {} missions, the popup has {} rows", items.size(),
                       missionItems.size());
  }
  // The list's layout follows the rows shown now, so the scroll works on the new length.
  if (engine::ScrollView* list = scroll.get()) {
    if (engine::RectTransform* content = list->content()) {
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    }
  }
  return done;
}

void PopupMission::OnChestClick(int index) {
  // The index is used on both lists below, so it has to fit both; otherwise the old selection
  // stays.
  if (index < 0 || static_cast<std::size_t>(index) >= missions_.size() ||
      static_cast<std::size_t>(index) >= chestItems.size()) {
    return;
  }
  indexOfChestSelected_ = index;
  // Clears all chests rather than the last one, so no earlier selection has to be remembered.
  for (const engine::Ref<ChestMissionItemView>& chest : chestItems) {
    if (ChestMissionItemView* view = chest.get()) view->Deselect();
  }
  ChestMissionItemView* chosen = chestItems[static_cast<std::size_t>(index)].get();
  if (chosen == nullptr) return;
  chosen->Select();
  if (engine::RectTransform* frame = selectedFrame.get()) {
    engine::TweenManager& tweens = world().tweens();
    tweens.Kill(*frame);
    engine::TweenAnchoredPosition(
        tweens, *frame, engine::RectTransform::Of(chosen->gameObject()).anchoredPosition(),
        kFrameSeconds);
  }

  const MissionCollectionItem& chest = missions_[static_cast<std::size_t>(index)];
  countMissionComplete_ = FillRows(chest);
  const int rows = static_cast<int>(chest.MissionItems.size());
  chosen->SetCountMissionComplete(fmt::format("{}/{}", countMissionComplete_, rows));
  if (engine::Button* claim = claimButton.get()) {
    // With 3 missions, "2/3" keeps the button off and "3/3" turns it on unless the chest is
    // already claimed; rows > 0 rules out "0/0".
    claim->SetInteractable(rows > 0 && countMissionComplete_ >= rows && !Claimed(index));
  }
  GoToTop();
}

// Only arms the scroll: a scrollTime_ of 0 or more makes Update move the list, and -1 means idle.
// A click during a scroll starts a new one from the place reached so far.
void PopupMission::GoToTop() {
  engine::ScrollView* list = scroll.get();
  if (list == nullptr) return;
  scrollFrom_ = list->verticalNormalizedPosition();
  scrollTime_ = 0.0f;
}

void PopupMission::Update() {
  if (scrollTime_ < 0.0f) return;
  engine::ScrollView* list = scroll.get();
  if (list == nullptr) {
    scrollTime_ = -1.0f;
    return;
  }
  scrollTime_ += world().time().deltaTime();
  // A duration of zero or less jumps straight to the end, which also keeps the division below from
  // running with it.
  if (duration <= 0.0f || scrollTime_ >= duration) {
    list->SetVerticalNormalizedPosition(1.0f);
    scrollTime_ = -1.0f;
    return;
  }
  // Linear from scrollFrom_ to 1: from 0.2 with half the duration gone, the position is 0.2 + 0.8
  // * 0.5 = 0.6.
  list->SetVerticalNormalizedPosition(
      scrollFrom_ + (1.0f - scrollFrom_) * std::clamp(scrollTime_ / duration, 0.0f, 1.0f));
}

void PopupMission::OnClaimClick() {
  const int index = indexOfChestSelected_;
  // Every mission is checked again: the button alone is no proof.
  if (index < 0 || Claimed(index) || !ChestDone(index)) return;
  AppData* data = AppData::Instance(world());
  if (data == nullptr) return;
  if (engine::Button* claim = claimButton.get()) claim->SetInteractable(false);
  data->ClaimMission(index);
  // ChestDone has just checked the index against missions_, and OnChestClick checked it against
  // chestItems when it stored it.
  const MissionCollectionItem& chest = missions_[static_cast<std::size_t>(index)];
  if (ChestMissionItemView* view = chestItems[static_cast<std::size_t>(index)].get()) {
    view->SetSprite(chest.OpenChestSprite);
    view->SetActiveBadge(false);
  }
  // Has to precede UpdateHomeBadge, which looks only at whether this list is empty. A chest
  // completed after SetData last ran is not in it, and then nothing is removed.
  std::erase(indexOfShowBadges_, index);
  UpdateHomeBadge();
  // The next opening starts one chest further, whichever chest was claimed.
  if (indexOfStart_ + 1 != static_cast<int>(missions_.size())) ++indexOfStart_;
  ShowRewardBubble(chest, index);
}

void PopupMission::ShowRewardBubble(const MissionCollectionItem& chest, int index) {
  engine::RectTransform* bubble = rewardParent.get();
  ChestMissionItemView* view = chestItems[static_cast<std::size_t>(index)].get();
  if (bubble == nullptr || view == nullptr) return;
  if (engine::Label* gold = goldText.get()) gold->SetText(fmt::format("{}", chest.GoldReward));
  if (engine::Label* gem = gemText.get()) gem->SetText(fmt::format("{}", chest.GemReward));
  engine::TweenManager& tweens = world().tweens();
  // The bubble of an earlier claim may still be growing or rising; its tweens would pull against
  // the new ones.
  tweens.Kill(*bubble);
  tweens.Kill(bubble->gameObject());
  const engine::Vec2 at = engine::RectTransform::Of(view->gameObject()).anchoredPosition();
  // Back to the chest, because an earlier rise leaves the bubble kBubbleRise higher.
  bubble->SetAnchoredPosition(at);
  bubble->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
  // Activated only after it is placed and shrunk to nothing, so it does not flash at its old place
  // or size.
  bubble->gameObject().SetActive(true);
  tweens.Scale(bubble->transform(), {1.0f, 1.0f, 1.0f}, kBubbleSeconds).SetUnscaled();
  engine::TweenAnchoredPosition(tweens, *bubble, {at.x, at.y + kBubbleRise}, kBubbleSeconds)
      .SetUnscaled();
  engine::Ref<engine::GameObject> target(&bubble->gameObject());
  tweens
      .DelayedCall(static_cast<float>(kBubbleShownSeconds),
                   [target] {
                     // The bubble may be gone by the time the delay ends, so the Ref is checked
                     // first.
                     if (engine::GameObject* object = target.get()) object->SetActive(false);
                   })
      .SetUnscaled();
}

}  // namespace game
