#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/locale/localized_label.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/state_animator.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/enumerations.h"

namespace game {

// The end-of-battle screen of a normal level: stars, the coin and gem reward (a quarter of the
// coins and no gems on a replay), the ad bonus, the level's ability chest and the win-streak
// gifts after a win; the restart after a loss. The battle has stopped time: every wait and
// animation here runs on real time.
class RewardScreen : public engine::Component {
 public:
  // A replay pays this share of the level's coins, and the ad bonus this share of the reward.
  static constexpr float kReplayCoinShare = 0.25f;
  static constexpr float kAdBonusShare = 0.25f;
  static constexpr int kMaxGifts = 3;
  static constexpr double kChestTapPause = 0.5;
  static constexpr double kGiftCloseDelay = 1.0;
  static constexpr float kGiftScaleSeconds = 0.6f;
  static constexpr float kGiftPunch = 0.3f;
  static constexpr float kGiftPunchSeconds = 0.4f;
  static constexpr int kGiftPunchVibrato = 6;
  static constexpr float kGiftPunchElasticity = 0.8f;

  // Scene data.
  engine::Ref<engine::Label> gemText;
  engine::Ref<engine::Label> coinText;
  // The rewarded ability's name in the chest panel and in the reward row.
  engine::Ref<engine::LocalizedLabel> abilityTitle;
  engine::Ref<engine::LocalizedLabel> abilityItemTitle;
  std::vector<engine::Ref<engine::GameObject>> stars;
  engine::Ref<engine::GameObject> parentAbilityItem;
  engine::Ref<engine::GameObject> parentGemItem;
  engine::Ref<engine::GameObject> parentRewardRow;  // the gem item's parent
  engine::Ref<engine::GameObject> parentLose;
  engine::Ref<engine::GameObject> parentWin;
  engine::Ref<engine::GameObject> abilityItemText;
  engine::Ref<engine::GameObject> parentEmpireGift;
  engine::Ref<engine::Button> okButton;
  engine::Ref<engine::Button> adButton;
  engine::Ref<engine::Button> resetButton;
  engine::Ref<engine::Button> rewardAbilityButton;
  engine::Ref<engine::Button> closeEmpireGiftButton;
  engine::Ref<engine::GameObject> abilityParent;
  engine::Ref<engine::GameObject> tutorialSuccessParent;
  engine::Ref<engine::UiImage> abilityIcon;
  engine::Ref<engine::UiImage> abilityItemIcon;
  engine::Ref<engine::Button> chestButton;
  engine::Ref<engine::StateAnimator> chestAnimator;
  engine::Ref<engine::StateAnimator> empireGiftAnimator;
  std::vector<engine::Ref<engine::GameObject>> itemsEmpireGifts;

  void InitView();
  // Fills the screen for the battle's end and credits the result.
  void SetData(bool win, int star);
  void Show();
  void Hide();
  void OnOkClick();
  void OnResetClick();
  void OnAdClick();
  void ShowAbilityReward(AbilityType type);
  void OnChestClick();
  void ShowEmpireGift();

  int coin() const { return coin_; }
  int countWin() const { return countWin_; }
  bool newLevelWin() const { return newLevelWin_; }
  bool isShowAbility() const { return isShowAbility_; }
  int numberTap() const { return numberTap_; }
  bool adPending() const { return adPending_; }
  // How often OK asked to leave for the home scene.
  int leaveRequests() const { return leaveRequests_; }

 private:
  engine::Routine ActiveChestClickable();
  engine::Routine ActiveCloseEmpireGiftButton();

  bool isShowAbility_ = false;
  int numberTap_ = 0;
  AbilityType abilityRewardType_ = AbilityType::None;
  bool chestClickable_ = true;
  bool chestBound_ = false;
  int coin_ = 0;
  int countWin_ = 0;
  bool newLevelWin_ = true;
  bool adPending_ = false;
  int leaveRequests_ = 0;
};

}  // namespace game
