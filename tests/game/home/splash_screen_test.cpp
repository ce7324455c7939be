/*
 * Tests the splash screen from the first frame to the tap that loads the home. A fake device,
 * notification service and audio record what the start-up does, and the tests set the device's
 * answers before Start, since the calls are made during it. The language popup, the start button
 * and the reminders are then checked in the order a player meets them. Two tests pass state
 * between boots, or compare boots, to show what depends on the saved player.
 */
#include "game/home/startup/splash_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/home/settings/popup_language.h"
#include "game/services/audio_manager.h"
#include "tests/game/home/home_fixture.h"

namespace game {
namespace {

using testing::HomeBoot;

// Uses EXPECT because the ASSERT macros return without a value, which a function returning a
// reference does not allow.
SplashScreen& Splash(HomeBoot& boot) {
  SplashScreen* splash = boot.world.FindObjectOfType<SplashScreen>();
  EXPECT_NE(splash, nullptr);
  return *splash;
}

std::vector<std::string> WithoutPlainLogs(const std::vector<std::string>& calls) {
  std::vector<std::string> kept;
  for (const std::string& call : calls) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // An entry "log: ready" is dropped, while "log: shop (not built)" is kept, as is everything
    // without the prefix.
    if (call.rfind("log: ", 0) != 0 || call.find("(not built)") != std::string::npos) {
      kept.push_back(call);
    }
  }
  return kept;
}

TEST(SplashScreen, FirstFrameMakesTheStartUpCallsInOrder) {
  HomeBoot boot;
  // Set above 32 so that the permission request is part of the expected list.
  boot.device.fake.sdkLevel = 34;
  boot.Start();
  // Comparing whole lists fixes the order and also fails on a call too many.
  EXPECT_EQ(WithoutPlainLogs(boot.calls),
            (std::vector<std::string>{
                "analytics: initialise",
                "notifications: register game_channel",
                "device: permission request",
                "device: open myket://check-update?id=com.gatehold.game",
                "device: keep screen on true",
            }));
  const AudioManager* audio = AudioManager::Instance(boot.world);
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(boot.audio->music(), audio->splashMusic);
  EXPECT_TRUE(boot.audio->musicLooping());
  EXPECT_FALSE(Splash(boot).buttonShown());
  EXPECT_TRUE(boot.device.fake.keepScreenOn());
}

TEST(SplashScreen, AsksForTheNotificationPermissionOnlyFromApi33UntilGranted) {
  struct Case {
    int sdk;
    bool granted;
    int requests;
  };
  // Android asks for the notification permission at run time from API 33. Level 32 therefore makes
  // no request, 33 makes one, and a permission already granted makes none.
  for (const Case& c : {Case{0, false, 0}, Case{32, false, 0}, Case{33, false, 1},
                        Case{33, true, 0}, Case{34, false, 1}}) {
    HomeBoot boot;
    boot.device.fake.sdkLevel = c.sdk;
    boot.device.fake.notificationPermission = c.granted;
    boot.Start();
    EXPECT_EQ(boot.device.fake.permissionRequests, c.requests)
        << "sdk " << c.sdk << " granted " << c.granted;
  }
}

TEST(SplashScreen, ShowsTheButtonAfterTwoSecondsOfGameTime) {
  HomeBoot boot;
  boot.Start();
  SplashScreen& splash = Splash(boot);
  const double started = boot.world.time().time();
  // Seven frames of 0.25 make 1.75 seconds, one of 0.249 brings 1.999, and the last millisecond
  // completes 2.0. The limit itself counts as reached. Time is measured from after Start, since
  // the start has already used some.
  boot.world.SetFrameDelta(0.25);
  boot.world.StepFrames(7);
  boot.world.SetFrameDelta(0.249);
  boot.world.StepFrames(1);
  EXPECT_FALSE(splash.buttonShown()) << "at 1999 ms";
  boot.world.SetFrameDelta(0.001);
  boot.world.StepFrames(1);
  EXPECT_DOUBLE_EQ(boot.world.time().time() - started, 2.0);
  EXPECT_TRUE(splash.buttonShown()) << "at 2000 ms";
}

TEST(SplashScreen, OffersTheLanguageOnlyWhenNoneIsStoredAndStoresTheDefaultFirst) {
  {
    HomeBoot boot;
    // With no language stored, the time zone picks the default. It is saved at once, so it holds
    // even if the player never touches the popup.
    boot.device.fake.timeZoneId = "Asia/Tehran";
    boot.Start();
    const PopupLanguage* popup = Splash(boot).popupLanguage.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().activeInHierarchy());
    EXPECT_EQ(popup->highlighted(), "fa");
    EXPECT_EQ(boot.SavedPlayer().Language, "fa") << "stored before the player picks";
    EXPECT_EQ(boot.strings->selectedLocale().code, "fa");
  }
  {
    HomeBoot boot;
    UserData player = boot.NewPlayer();
    // A stored language wins and keeps the popup off.
    player.Language = "de";
    boot.SavePlayer(player);
    boot.Start();
    const PopupLanguage* popup = Splash(boot).popupLanguage.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->gameObject().activeInHierarchy());
    EXPECT_EQ(boot.strings->selectedLocale().code, "de");
  }
}

TEST(SplashScreen, ALanguageTapSelectsItAndThePopupStaysOpen) {
  HomeBoot boot;
  boot.Start();
  PopupLanguage& popup = *Splash(boot).popupLanguage;
  boot.world.AdvanceRealTime(0.5);
  boot.Tap(popup.LanguageButton("ja")->gameObject());
  EXPECT_EQ(popup.highlighted(), "ja");
  EXPECT_EQ(boot.strings->selectedLocale().code, "ja");
  EXPECT_EQ(boot.SavedPlayer().Language, "ja");
  EXPECT_TRUE(popup.gameObject().activeInHierarchy());
  // Picking a language does not close the popup. Only this button does, and the popup turns off
  // after its slide.
  boot.Tap(popup.closeButton->gameObject());
  boot.world.AdvanceRealTime(0.5);
  EXPECT_FALSE(popup.gameObject().activeInHierarchy());
}

TEST(SplashScreen, TwoTapsMakeOneLoadAndOneSetOfReminders) {
  HomeBoot boot;
  boot.Start();
  SplashScreen& splash = Splash(boot);
  boot.world.AdvanceRealTime(2.1);
  ASSERT_TRUE(splash.buttonShown());
  // Both calls come before a frame is stepped, while the load is still pending. The second must do
  // nothing, or there would be fourteen schedules instead of seven.
  splash.OnTapToStartClick();
  splash.OnTapToStartClick();
  EXPECT_EQ(boot.CountLogged("notifications: schedule"), 7) << "six come-back reminders, one offer";
  EXPECT_TRUE(boot.world.sceneLoadPending());
  boot.world.StepFrames(1);
  EXPECT_EQ(boot.world.activeSceneName(), kMainUIScene);
}

TEST(SplashScreen, EachStartsTapReplacesTheRemindersOfTheLastStart) {
  std::vector<int> firstIds;
  UserData saved;
  {
    HomeBoot boot;
    boot.Start();
    boot.world.AdvanceRealTime(2.1);
    Splash(boot).OnTapToStartClick();
    saved = boot.SavedPlayer();
    ASSERT_EQ(saved.returnNotificationId.size(), 6u);
    firstIds = saved.returnNotificationId;
    // The offer's id goes last because the comparison below is ordered: the six come-back
    // reminders are cancelled first, then the offer.
    firstIds.push_back(saved.returnOfferPackNotificationId);
    for (const auto& s : boot.notifications.fake.scheduled)
      EXPECT_EQ(s.channelId, "game_channel");
  }
  HomeBoot next;
  // The saved player is the only link between the two starts, so the old ids have to be read from
  // it.
  next.SavePlayer(saved);
  next.Start();
  next.world.AdvanceRealTime(2.1);
  Splash(next).OnTapToStartClick();
  // Each old id is cancelled twice over, once as a pending reminder and once as one already on
  // display. Seven new ones then take their place, so the number does not grow from start to
  // start.
  EXPECT_EQ(next.notifications.fake.cancelledScheduled, firstIds);
  EXPECT_EQ(next.notifications.fake.cancelledShown, firstIds);
  EXPECT_EQ(next.notifications.fake.scheduled.size(), 7u);
  EXPECT_EQ(next.SavedPlayer().returnNotificationId.size(), 6u);
}

// The failed link must not hold up the rest of the start-up, so the button still appears after its
// two seconds.
TEST(SplashScreen, AFailedUpdateLinkIsLoggedAndTheButtonStillShows) {
  HomeBoot boot;
  boot.device.fake.failOpenLink = true;
  boot.Start();
  EXPECT_TRUE(boot.Logged("start-up: cannot open myket://check-update?id=com.gatehold.game"));
  boot.world.AdvanceRealTime(2.1);
  EXPECT_TRUE(Splash(boot).buttonShown());
}

}  // namespace
}  // namespace game
