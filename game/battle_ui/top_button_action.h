#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace game {

// The top buttons: pause toggle, speed toggle and settings (which pauses). Restart and save
// join them when the battle's restart and checkpoint operations exist.
class TopButtonAction : public engine::Component {
 public:
  static constexpr const char* kPauseCaption = "II";
  static constexpr const char* kPlayCaption = ">";

  // Scene data.
  engine::Ref<engine::Button> pauseButton;
  engine::Ref<engine::Button> fastButton;
  engine::Ref<engine::Button> settingButton;
  engine::Ref<engine::Label> pauseImage;  // shows the pause or the play symbol
  engine::Ref<engine::Label> timeText;

  void InitView();
  // Pause, speed and settings take presses exactly when `active`.
  void SetActivePause(bool active);
  void PauseToggle();
  void SpeedToggle();
};

}  // namespace game
