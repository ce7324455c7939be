#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/state_animator.h"
#include "engine/ui/ui_image.h"

namespace game {

class AppData;
struct RewardDungeon;

// Opens, above the collect popup, when a dungeon's last wave was cleared: lists the milestone
// rewards, grants those the saved best wave had not reached and, at the first clear, the final
// chest, which the player opens with a short tap sequence. Everything is granted and saved
// before the chest is touched; the taps are only its presentation. OK leads home.
class WinDungeonPopup : public engine::Component {
 public:
  // The chest takes one tap per this many real seconds.
  static constexpr double kChestTapSeconds = 0.5;
  static constexpr const char* kTapChestState = "TapChest";
  static constexpr const char* kOpenChestState = "OpenChest";

  // Scene data.
  engine::Ref<engine::GameObject> parentGem;
  engine::Ref<engine::GameObject> parentGold;
  engine::Ref<engine::GameObject> parentChest;
  engine::Ref<engine::Label> gemText;
  engine::Ref<engine::Label> goldText;
  // One slot per milestone but the last (the chest).
  std::vector<engine::Ref<engine::UiImage>> currencyItems;
  std::vector<engine::Ref<engine::Label>> amountRewards;
  std::vector<engine::Ref<engine::UiImage>> iconRewards;
  engine::Ref<engine::Button> chestButton;
  engine::Ref<engine::Button> okButton;
  engine::Ref<engine::Button> chestItemButton;
  engine::Ref<engine::StateAnimator> chestAnimator;

  virtual void InitView();
  // Fills the rows, grants what this clear earns and shows the popup at once.
  void SetData();
  // A fresh chest opens first; otherwise home.
  void OnOkClick();
  void OnChestTap();

  // The milestone's analytics event, then its gems or gold to the player.
  static void GiveDungeonReward(AppData& data, std::string_view nameLevel,
                                const RewardDungeon& reward);

  int numberTap() const { return numberTap_; }
  bool isShowChest() const { return isShowChest_; }
  bool chestClickable() const { return chestClickable_; }

 private:
  void OpenChest();
  engine::Routine ChestCooldown();

  int numberTap_ = 0;
  bool isShowChest_ = false;
  bool chestClickable_ = true;
};

}  // namespace game
