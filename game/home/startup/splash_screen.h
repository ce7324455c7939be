#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "game/home/settings/popup_language.h"

namespace platform {
class Device;
}

namespace game {

// The script of the first scene. The kept-alive services beside it have started by the time
// it runs, so the player's record is loaded. In its first frame it makes the start-up calls of
// the outside services, offers the language choice on a first start and starts the wait after
// which the tap-to-start button shows; the tap schedules the reminders, runs the return-offer
// check and loads the home scene.
class SplashScreen : public engine::Component {
 public:
  // The update-check page of the store, followed by the package id.
  static constexpr const char* kMarketUpdateLink = "myket://check-update?id=";
  // From this Android API level on, posting notifications needs the player's permission.
  static constexpr int kNotificationPermissionSdk = 33;

  // `device` must outlive the component.
  explicit SplashScreen(platform::Device& device) : device_(device) {}

  // Scene data.
  engine::Ref<engine::Button> tapToStartButton;  // hidden until the wait has passed
  engine::Ref<PopupLanguage> popupLanguage;
  // Game seconds before the button shows.
  double tapToStartDelay = 2.0;
  // The home's first screen is rasterised during the wait, a picture a frame, from when the
  // language popup has opened.
  static constexpr double kPrepareHomeArtAfter = PopupLanguage::kSlideSeconds;

  void InitView();
  void PermissionRequest();
  // Whether notifications may be posted without asking.
  bool PermissionStatus() const;
  void OpenMarketUpdate();
  void CheckAndShowSelectLanguage();
  // Starts the wait that shows the button; returns at once.
  void StartMainUI();
  void OnTapToStartClick();

  bool buttonShown() const;
  bool tapped() const { return tapped_; }

 protected:
  void Start() override;

 private:
  engine::Routine ShowTapToStartAfterDelay();
  engine::Routine PrepareHomeArt();

  platform::Device& device_;
  bool tapped_ = false;
};

}  // namespace game
