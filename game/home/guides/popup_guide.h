#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/home/popup_motion.h"

namespace game {

// The guide menu of the level map: three topics, each opening its paged guide above the menu,
// which stays open beneath. Slides on real time.
class PopupGuide : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.3f;

  // Scene data.
  engine::Ref<engine::Button> towerGuideButton;
  engine::Ref<engine::Button> SkillGuideButton;
  engine::Ref<engine::Button> tipsGuideButton;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::RectTransform> popup;
  engine::Vec2 mainPosition;

  void InitView();
  void Show();
  void Hide();
  void OnTowerClick();
  void OnSkillClick();
  void OnTipsClick();
  bool shown() const { return motion_.shown(); }

 private:
  PopupMotion motion_;
};

}  // namespace game
