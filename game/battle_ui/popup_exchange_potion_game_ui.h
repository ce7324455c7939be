#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/event/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace game {

class PotionItemView;

// The battle's potion exchange: gems for potions while a battle is on. It pauses a running
// game while open and gives the time back only if it took it, and it follows the gem balance
// only while it is on screen. It slides on real time, since the battle may be paused behind it.
class PopupExchangePotionGameUI : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.3f;

  // Scene data.
  engine::Ref<engine::Label> gemText;
  engine::Ref<engine::Label> potionText;
  std::vector<engine::Ref<PotionItemView>> potionItems;
  engine::Ref<engine::Button> closeButton;
  // The sliding panel.
  engine::Ref<engine::RectTransform> popup;
  // Off while the popup slides out, so a late press buys or closes nothing; the backdrop keeps
  // catching the pointer. Optional.
  engine::Ref<engine::CanvasGroup> canvasGroup;

  // Takes the panel's resting place, binds the close button and fills the item views with the
  // configured exchange offers; a slot without an offer is hidden.
  void InitView();
  // Slides in; pauses the game if it is running; follows the gem balance.
  void Show();
  // Slides out; at the end stops following, deactivates, and resumes if this popup paused.
  void Hide();
  // The close button: the back sound, then Hide.
  void OnCloseClick();
  void SetActiveRefreshData();
  void DeactiveRefreshData();
  // The gem and potion balances into their labels.
  void UpdateResource();

  // Between Show and the start of Hide.
  bool shown() const { return shown_; }
  // This popup stopped time and owes its return.
  bool pause() const { return pause_; }
  bool followsBalance() const { return !subscriptions_.empty(); }

 protected:
  void OnDestroy() override;

 private:
  // Where the panel's anchored position puts it at minus the screen height (screen pixels),
  // below the screen at its resting x.
  engine::Vec2 HiddenPosition() const;
  engine::Tween Slide(engine::Vec2 to);
  void SetInteractable(bool interactable);
  void FinishHide();

  // Reference pixels, anchored.
  engine::Vec2 mainPosition_;
  bool pause_ = false;
  bool shown_ = false;
  // Set from Show until the slide-out has ended.
  bool visible_ = false;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace game
