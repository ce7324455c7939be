#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace game {

// The top buttons: pause toggle, speed toggle, restart, settings (which pauses and opens the
// pause menu) and save (writes the wave checkpoint; hidden in dungeons, never pressable in the
// tutorial level).
class TopButtonAction : public engine::Component {
 public:
  static constexpr const char* kPauseCaption = "II";
  static constexpr const char* kPlayCaption = ">";

  // Scene data.
  engine::Ref<engine::Button> pauseButton;
  engine::Ref<engine::Button> fastButton;
  engine::Ref<engine::Button> settingButton;
  engine::Ref<engine::Button> resetButton;
  engine::Ref<engine::Button> saveButton;
  engine::Ref<engine::Label> pauseImage;  // shows the pause or the play symbol
  engine::Ref<engine::Label> timeText;

  void InitView();
  // Pause, speed and settings take presses exactly when `active`.
  void SetActivePause(bool active);
  // The save button takes presses exactly when `active` (the wave banner calls it).
  void SetActiveSaveButton(bool active);
  void PauseToggle();
  void SpeedToggle();
};

}  // namespace game
