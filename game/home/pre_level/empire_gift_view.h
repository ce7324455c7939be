#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/config_types.h"

namespace game {

// The win-streak gifts of the pre-level popup: a bag that opens from the first win and three
// circles, two links and three gifts that light up with the streak.
class EmpireGiftView : public engine::Component {
 public:
  // The lit colour of the links.
  static constexpr engine::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};

  // Scene data.
  engine::Ref<engine::GameObject> openBag;
  engine::Ref<engine::GameObject> closeBag;
  engine::Ref<engine::GameObject> gift1;
  engine::Ref<engine::GameObject> gift2;
  engine::Ref<engine::GameObject> gift3;
  std::vector<engine::Ref<engine::UiImage>> circleNumbers;  // the three streak circles
  engine::Ref<engine::UiImage> line1;
  engine::Ref<engine::UiImage> line2;
  SpriteId circleYellow;
  SpriteId circleGray;  // the circles' unlit look is the layout's own
  engine::Ref<engine::Button> guideButton;

  void InitView();
  void ActiveGiftNumber(int number);
  void OnGuideClick();

  // Circles lit so far.
  int yellowCircles() const { return yellowCircles_; }

 private:
  int yellowCircles_ = 0;
};

}  // namespace game
