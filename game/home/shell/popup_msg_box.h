#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/home/popup_motion.h"

namespace game {

// The home's message box: a text its caller passes, and a close button.
class PopupMsgBox : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.2f;

  // Scene data.
  engine::Ref<engine::Label> msgText;
  engine::Ref<engine::Button> closePopup;
  engine::Ref<engine::RectTransform> box;  // the sliding box
  engine::Vec2 mainPosition;               // its resting place

  void InitView();
  void Show(std::string_view text);
  void Hide();
  void OnCloseClick() { Hide(); }

  bool shown() const { return motion_.shown(); }

 private:
  PopupMotion motion_;
};

}  // namespace game
