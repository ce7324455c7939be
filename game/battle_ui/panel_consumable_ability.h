#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/event/event.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/battle/base_consumable_ability.h"

namespace game {

// The consumables bag beside the ability bar: a button that opens a column with one item per
// consumable, the player's potions, and one price step shared by every item. A use closes the
// bag, flies the wizard across the screen and locks the bag out for the effect's duration and
// a second more. The bag stays locked until the player has won a level; the first wave of a new
// player's first level unlocks it with an animation. Its first opening, and its guide button,
// show the explanation of the consumables.
class PanelConsumableAbility : public engine::Component {
 public:
  // Seconds of the open and close scaling (real time); of the unlock's moves (real time) and
  // of the lock's own animation between them; the bag's size at the screen's centre.
  static constexpr float kOpenSeconds = 0.1f;
  static constexpr float kUnlockMoveSeconds = 1.0f;
  static constexpr float kUnlockHoldSeconds = 2.0f;
  static constexpr float kUnlockScale = 2.0f;
  // The lockout lasts the effect's duration and this much more (game time).
  static constexpr float kLockoutExtra = 1.0f;
  // The wizard's flight at speed 1 or less (at higher speeds it stretches in game time so
  // that it lasts the same real time): in, a turn while the potion falls, and out.
  static constexpr float kWizardInSeconds = 1.5f;
  static constexpr float kWizardTurnSeconds = 1.0f;
  static constexpr float kWizardOutSeconds = 1.0f;
  static constexpr float kPotionStartScale = 1.2f;
  static constexpr float kPotionEndScale = 0.2f;
  // The lock's animator state.
  static constexpr const char* kUnLockState = "UnLock";

  // Scene data.
  engine::Ref<engine::Button> bagButton;
  engine::Ref<engine::Button> guideButton;
  engine::Ref<engine::UiImage> bagImage;
  // Lockout bar: full at a use, empty when the bag takes presses again.
  engine::Ref<engine::UiImage> sliderImage;
  std::string closeBag;
  std::string openBag;
  engine::Ref<engine::GameObject> panelOpen;
  // The items' column; it scales in y to open and close, and stays active while closed so
  // that the items' timers and start delays go on.
  engine::Ref<engine::RectTransform> parentAbility;
  // On the column: its items take presses only while the bag is open and free to use.
  engine::Ref<engine::CanvasGroup> itemsGroup;
  engine::Ref<engine::Label> pattionSourceText;
  std::string linePrefab;
  std::string potionEffectPrefab;
  std::string wizardPrefab;
  // Shown over the bag while it is locked; its animator plays "UnLock".
  engine::Ref<engine::GameObject> lockObject;

  // Builds the items (no money boost in a dungeon) with a separator after each that is not
  // the configuration's last, decides the lock, follows the potion balance.
  void InitView();
  // The potion balance into its label and every item.
  void UpdateSource();
  // Opens or closes; ignored while locked, unlocking or locked out.
  void OnBagClick();
  void SetOpenPanel();
  void SetCloseBag();
  void OnGuideClick();
  // Every item's price step, in bag order.
  std::vector<int> GetPriceIndexItems() const;
  // A checkpoint's steps: each within its item's prices (a negative one reads 0); entries
  // beyond the items are ignored; every item so restored is ended and refreshed.
  void SetPriceIndexItems(const std::vector<int>& indices);
  // A restart: every item back at its first price, ended and refreshed; no lockout.
  void RestartLevel();
  // An item was used: the wizard flies, the bag closes and is locked out for `duration` and a
  // second. A paid use moves the shared step on (to at least `indexPrice`, the used item's new
  // step) and every item takes it, each within its own prices.
  void UpdatePriceIndex(int indexPrice, float duration, bool free);
  // A locked bag pauses the game, comes to the screen's centre, unlocks and goes back, then
  // play resumes at the chosen speed (about 4 s of real time). Nothing when already open.
  void UnLock();

  const std::vector<engine::Ref<BaseConsumableAbility>>& consumableAbilities() const {
    return consumableAbilities_;
  }
  bool isOpenBag() const { return isOpenBag_; }
  bool isLock() const { return isLock_; }
  bool unlocking() const { return unlocking_; }
  bool activeDuration() const { return activeDuration_; }
  float lockoutTime() const { return time_; }
  float lockoutDuration() const { return duration_; }
  // Whether the items take presses now.
  bool itemsTakePresses() const;
  // The separators made between the items.
  int lineCount() const { return static_cast<int>(lines_.size()); }
  // The wizards sent so far (each goes once it has crossed the screen).
  int wizardsSent() const { return wizardsSent_; }

 protected:
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  engine::Routine RunBackBagAnimation(engine::Vec3 position);
  void FinishUnLock();
  void EndLockout();
  void RefreshItemPresses();
  void ShowBagSprite(const std::string& sprite);
  void SendWizard();
  // The last step of the longest price list.
  int LongestLastStep() const;

  std::vector<engine::Ref<BaseConsumableAbility>> consumableAbilities_;
  std::vector<engine::Ref<engine::GameObject>> lines_;
  engine::Subscription resourceSubscription_;
  bool isOpenBag_ = false;
  // The closing scale has not ended yet.
  bool closing_ = false;
  float time_ = 0.0f;
  float duration_ = 0.0f;
  bool activeDuration_ = false;
  // The price step every item reads within its own prices.
  int sharedStep_ = 0;
  bool isLock_ = false;
  bool unlocking_ = false;
  int wizardsSent_ = 0;
};

}  // namespace game
