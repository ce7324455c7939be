#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace game {

// The warning before an action that would cost the player the gifts of a running win streak
// (restart, exit or a wave reload from the pause menu): it shows the gifts at stake and runs
// the action when the player is sure. It never changes the time scale itself and slides on
// real time, since the game behind it is paused.
class PopupConfirmLoseEmpireGift : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.3f;

  // Scene data.
  engine::Ref<engine::RectTransform> popup;
  engine::Ref<engine::Button> sureButton;
  engine::Ref<engine::Button> closeButton;
  // The gift images in gift order; the scene builds them hidden.
  std::vector<engine::Ref<engine::GameObject>> imagesAbilities;

  void InitView();
  // Keeps `action` for the sure button and shows the popup.
  void SetActionSure(std::function<void()> action);
  void Show();
  void Hide();
  // Hides the popup and runs the kept action, once.
  void OnSureClick();

  bool shown() const { return shown_; }

 private:
  // Reference pixels from the bottom of the interface to its top.
  float ScreenHeight() const;

  engine::Vec2 mainPosition_;
  std::function<void()> sureAction_;
  bool shown_ = false;
};

}  // namespace game
