#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/home/popup_motion.h"

namespace game {

// The win-streak guide of the pre-level popup's gift view: what a streak of first wins brings.
// Slides on real time.
class PopupGuideEmpireGift : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.3f;

  // Scene data.
  engine::Ref<engine::RectTransform> popup;
  engine::Ref<engine::Button> closeButton;

  // Binds close; the gift view runs it at every opening of the pre-level popup, and only the
  // first run records the resting place, so a run during a slide keeps the true one.
  void InitView();
  void Show();
  void Hide();
  engine::Vec2 mainPosition() const { return mainPosition_; }
  bool shown() const { return motion_.shown(); }

 private:
  PopupMotion motion_;
  engine::Vec2 mainPosition_;
  bool restRecorded_ = false;
};

}  // namespace game
