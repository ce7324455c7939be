#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/data/config/mission_data.h"
#include "game/home/popup_motion.h"

namespace game {

class ChestMissionItemView;
class MissionItemView;

// The missions popup: a strip of reward chests and, for the chest selected, its missions as
// rows with their progress; a chest whose missions are all done is claimed once for its gold
// and gems. Which chests can be claimed (their badges and the home button's badge) and where
// the popup opens are worked out once per home load. Slides and the reward bubble run on real
// time; the chest frame and the list's scroll to the top on game time.
class PopupMission : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kFrameSeconds = 0.3f;
  static constexpr float kBubbleSeconds = 0.5f;
  static constexpr float kBubbleRise = 50.0f;
  static constexpr double kBubbleShownSeconds = 2.0;

  // Scene data.
  engine::Ref<engine::RectTransform> popup;                   // the sliding panel
  std::vector<engine::Ref<ChestMissionItemView>> chestItems;  // one per configured chest
  // At least as many rows as the largest chest has missions; a chest shows its own.
  std::vector<engine::Ref<MissionItemView>> missionItems;
  engine::Ref<engine::RectTransform> selectedFrame;
  engine::Ref<engine::RectTransform> rewardParent;  // the reward bubble
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> claimButton;
  engine::Ref<engine::ScrollView> scroll;
  engine::Ref<engine::Label> goldText;
  engine::Ref<engine::Label> gemText;
  engine::Vec2 mainPopupPosition;
  float duration = 0.5f;  // seconds of the scroll to the top

  // Binds close and claim, then SetData.
  void InitView();
  // Reads the chests and the claims: the chests' icons and badges, the home badge, and the
  // chest the popup opens on.
  void SetData();
  // Slides in; the start chest is selected when the slide ends.
  void Show();
  void Hide();
  void OnChestClick(int index);
  void OnClaimClick();
  void GoToTop();

  int indexOfChestSelected() const { return indexOfChestSelected_; }
  int indexOfStart() const { return indexOfStart_; }
  int countMissionComplete() const { return countMissionComplete_; }
  const std::vector<int>& indexOfShowBadges() const { return indexOfShowBadges_; }
  bool shown() const { return shown_; }

 protected:
  void Update() override;

 private:
  // Fills the rows with `chest`'s missions and returns how many are done.
  int FillRows(const MissionCollectionItem& chest);
  bool Claimed(int index) const;
  bool ChestDone(int index) const;
  void UpdateHomeBadge() const;
  void ShowRewardBubble(const MissionCollectionItem& chest, int index);

  std::vector<MissionCollectionItem> missions_;
  std::vector<int> indexOfShowBadges_;
  int countMissionComplete_ = 0;
  int indexOfChestSelected_ = -1;  // none until the first selection
  int indexOfStart_ = -1;
  // The scroll to the top: from where it started, and how far along (game seconds); off when
  // negative.
  float scrollFrom_ = 0.0f;
  float scrollTime_ = -1.0f;
  bool shown_ = false;
};

}  // namespace game
