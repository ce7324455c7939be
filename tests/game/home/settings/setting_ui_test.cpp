/*
 * Tests the settings panel and the rating prompt through taps on a booted home. A slider acts on
 * the audio at once, but the stored volumes change only when the back button is pressed, so the
 * checks compare the live audio with the saved player. The rating part builds on the same fixture:
 * it enters with enough wins for the prompt to appear and records the analytics events that
 * follow. Each test enters the home with a prepared player before it touches any panel.
 */
#include "game/home/settings/setting_ui.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/home/main_ui.h"
#include "game/home/settings/popup_language.h"
#include "game/home/settings/popup_rate.h"
#include "game/services/analytics_manager.h"
#include "platform/analytics/fake_game_analytics.h"
#include "tests/game/home/home_fixture.h"

namespace game {
namespace {

using testing::HomeBoot;

// The two volumes differ from each other, so sliders that were mixed up would be noticed.
UserData Player(HomeBoot& boot) {
  UserData player = boot.NewPlayer();
  player.levelTutorial = 6;
  player.finishTutorial = true;
  player.soundMusic = 0.8f;
  player.soundEffect = 0.6f;
  return player;
}

// Drags the slider's track to `fraction` of its width, as a finger would.
void DragTo(HomeBoot& boot, engine::Slider& slider, float fraction) {
  const engine::Rect track = engine::RectTransform::Of(slider.gameObject()).WorldBounds();
  // Press and release fall on the same point at half the track's height, so the value comes from
  // where the finger lands and not from a distance moved. Callers allow 0.02 of tolerance.
  const engine::Vec2 at{track.x + track.width * fraction, track.y + track.height * 0.5f};
  engine::testing::UiDriver driver(boot.world);
  driver.Down(at);
  driver.Up(at);
}

class SettingUITest : public ::testing::Test {
 protected:
  // The checks sit in a void helper because the fatal gtest assertions cannot be used in a
  // function that returns a value or in a constructor.
  void Enter(UserData player) {
    boot.SavePlayer(player);
    boot.EnterHome();
    home = MainUI::Instance(boot.world);
    ASSERT_NE(home, nullptr);
    settings = home->settingUI.get();
    ASSERT_NE(settings, nullptr);
  }
  void Open() {
    boot.Tap(home->settingButton->gameObject());
    // Waits for the slide to end, with 0.05 seconds to spare, so that later taps meet the panel at
    // rest.
    boot.world.AdvanceRealTime(SettingUI::kSlideSeconds + 0.05);
  }

  HomeBoot boot;
  MainUI* home = nullptr;
  SettingUI* settings = nullptr;
};

TEST_F(SettingUITest, ShowingPutsTheStoredVolumesInWithoutRaisingTheSliders) {
  Enter(Player(boot));
  int events = 0;
  // Listens before the panel opens, so an event raised while the stored values are put in would be
  // counted.
  engine::Subscription count =
      settings->musicSlider->onValueChanged().Add([&](float) { ++events; });
  // Sets the audio apart from the stored 0.8. If showing the panel pushed the slider's value to
  // the audio, the 0.3 would be lost.
  boot.audio->SetMusicVolume(0.3f);
  Open();
  EXPECT_FLOAT_EQ(settings->musicSlider->value(), 0.8f);
  EXPECT_FLOAT_EQ(settings->effectSlider->value(), 0.6f);
  EXPECT_EQ(events, 0);
  EXPECT_FLOAT_EQ(boot.audio->musicVolume(), 0.3f) << "showing sets no volume";
}

TEST_F(SettingUITest, ASliderReachesTheAudioAtOnceAndOnlyBackStoresIt) {
  Enter(Player(boot));
  Open();
  DragTo(boot, *settings->musicSlider, 0.25f);
  DragTo(boot, *settings->effectSlider, 0.5f);
  EXPECT_NEAR(boot.audio->musicVolume(), 0.25f, 0.02f);
  EXPECT_NEAR(boot.audio->effectVolume(), 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(boot.SavedPlayer().soundMusic, 0.8f) << "nothing stored yet";
  // Back is the moment of storing: both volumes are written by this one tap, and then the panel
  // slides out and turns itself off.
  boot.Tap(settings->backButton->gameObject());
  const UserData saved = boot.SavedPlayer();
  EXPECT_NEAR(saved.soundMusic, 0.25f, 0.02f);
  EXPECT_NEAR(saved.soundEffect, 0.5f, 0.02f);
  boot.world.AdvanceRealTime(SettingUI::kSlideSeconds + 0.05);
  EXPECT_FALSE(settings->gameObject().activeSelf());
}

TEST_F(SettingUITest, LeavingAnotherWayKeepsTheStoredVolumes) {
  Enter(Player(boot));
  Open();
  DragTo(boot, *settings->musicSlider, 0.1f);
  // Reloading the home drops the panel without a press on back. The dragged 0.1 must not reach the
  // save, so 0.8 is still there.
  boot.world.LoadScene(kMainUIScene);
  boot.world.StepFrames(2);
  EXPECT_FLOAT_EQ(boot.SavedPlayer().soundMusic, 0.8f);
}

TEST_F(SettingUITest, TheLanguageButtonOpensThePopupAndArabicTurnsTheTextsAtOnce) {
  Enter(Player(boot));
  Open();
  boot.Tap(settings->languageButton->gameObject());
  PopupLanguage& language = *settings->popupLanguage;
  ASSERT_TRUE(language.shown());
  boot.world.AdvanceRealTime(PopupLanguage::kSlideSeconds + 0.05);
  boot.Tap(language.LanguageButton("ar")->gameObject());
  // One tap has to reach three places: the active locale, the mark in the popup and the saved
  // player.
  EXPECT_EQ(boot.strings->selectedLocale().code, "ar");
  EXPECT_EQ(language.highlighted(), "ar");
  EXPECT_EQ(boot.SavedPlayer().Language, "ar");
}

// The rating prompt at the home's start, after every third level won, until the player rates.
TEST(PopupRate, ComesAtEveryThirdWinUntilRated) {
  struct Visit {
    int won;
    int rate;
  };
  std::optional<UserData> player;
  std::vector<bool> shown;
  // Three wins bring the prompt once, and a second visit with the same three stays quiet. Four is
  // no multiple of three, six prompts again, and nine would too if the player had not rated by
  // then.
  for (const Visit& visit : {Visit{3, 0}, Visit{3, 0}, Visit{4, 0}, Visit{6, 0}, Visit{9, 5}}) {
    // Each visit is a fresh start of the game. What the last one remembered can only come through
    // the saved player carried over below.
    HomeBoot run;
    UserData now = player ? *player : Player(run);
    // The number of levels won is the length of this list, so its size is what sets the prompt
    // off.
    now.starLevels.assign(static_cast<std::size_t>(visit.won), 3);
    now.rate = visit.rate;
    run.SavePlayer(now);
    run.EnterHome();
    shown.push_back(MainUI::Instance(run.world)->popupRate->shown());
    player = run.SavedPlayer();
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, false, false, true, false}));
}

class PopupRateTest : public SettingUITest {
 protected:
  // Three entries in `starLevels` make the prompt appear as the home starts. The analytics client
  // is swapped only afterwards, so `events` holds nothing from the start-up.
  void SetUp() override {
    UserData player = Player(boot);
    player.starLevels = {3, 3, 3};
    Enter(player);
    rate = home->popupRate.get();
    ASSERT_TRUE(rate->shown());
    boot.world.AdvanceRealTime(PopupRate::kSlideSeconds + 0.05);
    AnalyticsManager::UseClients(&events, &boot.appAnalytics);
  }
  // `events` belongs to the derived fixture and is destroyed before `boot`, so the manager must be
  // pointed back at the boot's client before that happens.
  void TearDown() override { AnalyticsManager::UseClients(&boot.analytics, &boot.appAnalytics); }
  bool SentRating5() const {
    for (const auto& event : events.events) {
      // Events of other kinds yield null here and are passed over.
      if (const auto* design = std::get_if<platform::DesignEvent>(&event)) {
        if (design->eventId == "game:rating" && design->value == 5.0) return true;
      }
    }
    return false;
  }

  PopupRate* rate = nullptr;
  platform::FakeGameAnalytics events;
};

// A submit without picking anything counts as five. It is stored, sent and followed by the store's
// comment page, and the prompt object turns off once the slide is over.
TEST_F(PopupRateTest, SubmitStoresAndSendsFiveOpensTheCommentPageAndHides) {
  boot.Tap(rate->submitButton->gameObject());
  EXPECT_EQ(boot.SavedPlayer().rate, 5);
  EXPECT_TRUE(SentRating5());
  ASSERT_FALSE(boot.device.fake.openedLinks.empty());
  EXPECT_EQ(boot.device.fake.openedLinks.back(),
            "myket://comment?id=" + boot.device.fake.PackageId());
  EXPECT_FALSE(rate->shown());
  boot.world.AdvanceRealTime(PopupRate::kSlideSeconds + 0.05);
  EXPECT_FALSE(rate->gameObject().activeSelf());
}

// The rating is stored even though the link fails, so a retry is not needed to keep it. The prompt
// stays up in that case, and the later button still closes it.
TEST_F(PopupRateTest, AFailedLinkKeepsThePromptOpenWithTheRatingStored) {
  boot.device.fake.failOpenLink = true;
  boot.Tap(rate->submitButton->gameObject());
  EXPECT_EQ(boot.SavedPlayer().rate, 5);
  EXPECT_TRUE(rate->shown());
  EXPECT_TRUE(boot.Logged("rating: could not open myket://comment?id="));
  boot.Tap(rate->laterButton->gameObject());
  EXPECT_FALSE(rate->shown());
}

}  // namespace
}  // namespace game
