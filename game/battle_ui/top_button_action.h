#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace game {

// The top buttons: pause toggle, speed toggle, restart, settings (which pauses and opens the
// pause menu) and save (writes the wave checkpoint; hidden in dungeons, never pressable in the
// tutorial level).
class TopButtonAction : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::Button> pauseButton;
  engine::Ref<engine::Button> fastButton;
  engine::Ref<engine::Button> settingButton;
  engine::Ref<engine::Button> resetButton;
  engine::Ref<engine::Button> saveButton;
  // The pause button's image: `pauseSprite` while the game runs, `playSprite` while paused
  // (sprite ids of the render system's store).
  engine::Ref<engine::UiImage> pauseImage;
  std::string playSprite;
  std::string pauseSprite;
  engine::Ref<engine::Label> timeText;

  void InitView();
  // Pause, speed and settings take presses exactly when `active`.
  void SetActivePause(bool active);
  // The save button takes presses exactly when `active` (the wave banner calls it).
  void SetActiveSaveButton(bool active);
  void PauseToggle();
  void SpeedToggle();

 private:
  void ShowPauseImage(const std::string& sprite);
};

}  // namespace game
