#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace game {

// Asks for the name a map is saved under. A refused save keeps it open with the reasons
// listed; saving over an existing map needs the same name submitted twice.
class PopupMapName : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.2f;

  // Scene data.
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> submitButton;
  engine::Ref<engine::InputField> nameLevelInput;
  // The panel that slides in from below; its resting place is recorded by InitView.
  engine::Ref<engine::RectTransform> panel;
  engine::Ref<engine::Label> messageText;

  engine::Vec2 mainPosition;

  void InitView();
  void Show();
  void Hide();
  void OnCloseClick();
  void OnSubmitClick();
  bool shown() const { return shown_; }

 private:
  float HiddenY() const;
  void SetMessage(const std::string& text);

  bool shown_ = false;
  // A name whose file exists, submitted once: submitting it again replaces the file.
  std::string confirming_;
};

}  // namespace game
