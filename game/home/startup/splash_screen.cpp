/*
 * Runs the first scene from Start: the start-up calls, then two routines side by side, one that
 * shows the button and one that prepares the home's pictures. The tap sets tapped_, which ends the
 * picture routine at its next check and makes later taps do nothing, and then loads the home
 * scene.
 */
#include "game/home/startup/splash_screen.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/battle_ui/bind_click.h"
#include "game/data/app_data.h"
#include "game/prefabs/sprite_loading.h"
#include "game/scenes/main_ui_layout.h"
#include "game/scenes/scene_list.h"
#include "game/services/analytics_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/notification_manager.h"
#include "platform/device/device.h"

namespace game {

void SplashScreen::Start() {
  InitView();
  if (AudioManager* audio = AudioManager::Instance(world())) audio->StartSplashMusic();
  device_.SetKeepScreenOn(true);
  BindClick(tapToStartButton, *this, &SplashScreen::OnTapToStartClick);
  StartRoutine(PrepareHomeArt());
}

void SplashScreen::InitView() {
  AnalyticsManager::Inilialize();
  PermissionRequest();
  OpenMarketUpdate();
  CheckAndShowSelectLanguage();
  StartMainUI();
}

void SplashScreen::PermissionRequest() {
  NotificationManager::RegisterChannel();
  // Not awaited: the answer only matters to the reminders, which are scheduled either way.
  if (!PermissionStatus()) device_.RequestNotificationPermission();
}

// Below kNotificationPermissionSdk the device is not asked: level 32 answers true at once, while
// level 33 returns what the device reports.
bool SplashScreen::PermissionStatus() const {
  if (device_.SdkLevel() < kNotificationPermissionSdk) return true;
  return device_.NotificationPermissionGranted();
}

void SplashScreen::OpenMarketUpdate() {
  const std::string link = kMarketUpdateLink + device_.PackageId();
  // A device without the store app cannot open the link; the start-up goes on regardless.
  if (const platform::Status opened = device_.OpenLink(link); !opened.ok()) {
    engine::Log::Error("start-up: cannot open {}: {}", link, opened.error().message);
  }
}

void SplashScreen::CheckAndShowSelectLanguage() {
  const AppData* data = AppData::Instance(world());
  PopupLanguage* popup = popupLanguage.get();
  // An empty Language means that none has been chosen yet; once one is stored the popup stays
  // closed on later starts.
  if (data == nullptr || popup == nullptr || !data->userData().Language.empty()) return;
  popup->InitView();
  popup->Show();
}

void SplashScreen::StartMainUI() {
  StartRoutine(ShowTapToStartAfterDelay());
}

engine::Routine SplashScreen::ShowTapToStartAfterDelay() {
  // This wait counts game time, while PrepareHomeArt waits in real time.
  co_await engine::WaitSeconds(tapToStartDelay);
  if (engine::Button* button = tapToStartButton.get()) button->gameObject().SetActive(true);
}

engine::Routine SplashScreen::PrepareHomeArt() {
  co_await engine::WaitRealSeconds(kPrepareHomeArtAfter);
  for (const std::string_view id : MainUIFirstScreenArt()) {
    // Checked before each picture, so after a tap no further picture is started while the home
    // scene is due to load.
    if (tapped_) co_return;
    PrepareSprite(world(), id);
    co_await engine::NextFrame();
  }
}

bool SplashScreen::buttonShown() const {
  const engine::Button* button = tapToStartButton.get();
  return button != nullptr && button->gameObject().activeInHierarchy();
}

void SplashScreen::OnTapToStartClick() {
  // One tap is taken: a second one before the scene changes would schedule the reminders and
  // run the absence check again.
  if (tapped_) return;
  tapped_ = true;
  NotificationManager::SendNotificationsReturnGame(world());
  NotificationManager::SendNotificationReturnOfferPack(world());
  // Without a player's record the check is skipped, but the home scene still loads.
  if (AppData* data = AppData::Instance(world())) data->SetAndCheckReturnOfferPack();
  world().LoadScene(kMainUIScene);
}

}  // namespace game
