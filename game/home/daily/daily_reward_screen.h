#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/home/popup_motion.h"

namespace game {

class DailyRewardView;

// Holds the daily calendar in the shop screen's place, opened by the home's shop button, until
// the shop's offers section hosts it.
class DailyRewardScreen : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.2f;

  // Scene data.
  engine::Ref<DailyRewardView> dailyRewardView;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::RectTransform> panel;
  engine::Vec2 mainPosition;

  // Builds the calendar, binds close and hides the screen.
  void InitView();
  void Show();
  void Hide();
  bool shown() const { return motion_.shown(); }

 private:
  PopupMotion motion_;
};

}  // namespace game
