/*
 * Drives the loading screen from its hints to its disappearance. Most tests boot a HudBattle,
 * which stops at the tap to start with time scale 0, and then tap or call the view directly.
 * Because game time stands still there, progress is measured on the unscaled clock. The shipped
 * hints are checked without a battle, by comparing the configuration with the sprite folder and
 * the text table.
 */
#include "game/battle_ui/loading_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <filesystem>
#include <vector>

#include "engine/locale/localization.h"
#include "engine/render/camera.h"
#include "game/battle/camera_adjust.h"
#include "game/data/config/load_game_config.h"
#include "tests/game/battle_ui/hud_fixture.h"

namespace game {
namespace {

using testing::HudBattle;

std::string Text(const engine::Ref<engine::Label>& label) {
  return label->text();
}

TEST(LoadingView, ShowsTheFirstTwoHintsOfTheModesSetInTheChosenLanguage) {
  for (const bool dungeon : {false, true}) {
    SCOPED_TRACE(dungeon ? "dungeon" : "level");
    HudBattle b(dungeon);
    LoadingView& view = b.loading();
    const std::string set = dungeon ? "dungeon" : "normal";
    // HudConfig gives each set three hints, a, b and c; the view has room for two, so a and b are
    // expected in that order.
    EXPECT_EQ(Text(view.title1), set + "_title_a en");
    EXPECT_EQ(Text(view.description1), set + "_desc_a en");
    EXPECT_EQ(Text(view.title2), set + "_title_b en");
    EXPECT_EQ(Text(view.description2), set + "_desc_b en");
    ASSERT_TRUE(b.texts->SelectLocale("de"));
    EXPECT_EQ(Text(view.title1), set + "_title_a de") << "the hints follow the language";
    EXPECT_EQ(Text(view.description2), set + "_desc_b de");
  }
}

TEST(LoadingView, EveryShippedHintHasItsPictureAndItsTextsInEveryLanguage) {
  const std::filesystem::path root(GATEHOLD_SOURCE_DIR);
  GameConfigResult loaded = LoadGameConfig(root / "assets" / "config");
  ASSERT_TRUE(loaded.config.has_value());
  std::string error;
  auto localization =
      engine::Localization::Load((root / engine::Localization::kTablePath).string(), error);
  ASSERT_NE(localization, nullptr) << error;
  const engine::LocaleTable& table = localization->table();
  // The checkpoint hint set is stored apart from the per-mode sets, so it is added by hand to be
  // checked with them.
  std::vector<const HintLoadingData*> sets{&loaded.config->guides.HintSaveLoad};
  for (const HintLoadingData& set : loaded.config->guides.Guides)
    sets.push_back(&set);
  for (const HintLoadingData* set : sets) {
    for (const HintItem& item : set->HintItems) {
      SCOPED_TRACE(item.Title);
      EXPECT_TRUE(std::filesystem::exists(root / "assets" / "sprites" / (item.Image + ".svg")))
          << item.Image;
      for (const engine::LocaleInfo& locale : table.locales()) {
        for (const std::string& key : {item.Title, item.Description}) {
          const std::string* text = table.Find(key, locale.code);
          EXPECT_TRUE(text != nullptr && !text->empty()) << key << " in " << locale.code;
        }
      }
    }
  }
  const std::string* tap = table.Find(LoadingView::kTapToStartKey, "en");
  EXPECT_TRUE(tap != nullptr && !tap->empty());
}

TEST(LoadingView, TheTapIsTakenOnceAndTheZoomEndsTheScreenAfterOnePointTwoSecondsOfRealTime) {
  HudBattle b;
  engine::Camera& camera = *engine::Camera::main(b.world);
  const float size = camera.orthographicSize();
  // A camera pan under way is cut short by the zoom.
  bool panArrived = false;
  // The callback would set panArrived if this pan ever finished; the end of the test gives it
  // another second to do so.
  b.manager().cameraFix->SetTarget({100, 100, -10}, [&] { panArrived = true; });
  ASSERT_EQ(b.scale(), 0.0f);

  // Taken before the tap, so the two frames that Tap steps count towards the measured time.
  const double tapped = b.world.time().unscaledTime();
  b.Tap({640, 360});
  LoadingView& view = b.loading();
  EXPECT_TRUE(view.tapped());
  EXPECT_FALSE(view.popup->activeSelf());
  EXPECT_EQ(view.cloudAnimator->currentState(), "Intro");
  EXPECT_TRUE(view.shown()) << "the clouds part first";

  float smallest = size;
  bool tappedAgain = false;
  // The 3 second limit ends the loop if the screen never goes; the checks after it then fail
  // instead of the test hanging.
  while (view.shown() && b.world.time().unscaledTime() - tapped < 3.0) {
    // Half a second in, the zoom is still running. If this tap restarted it, the screen would go
    // at about 1.7 seconds, far outside the tolerance below.
    if (!tappedAgain && b.world.time().unscaledTime() - tapped > 0.5) {
      b.Tap({640, 360});  // taken once: this does not start the zoom again
      tappedAgain = true;
    }
    b.world.StepFrames(1);
    smallest = std::min(smallest, camera.orthographicSize());
    EXPECT_EQ(b.scale(), 0.0f) << "time stays stopped until the first marker";
  }
  const double gone = b.world.time().unscaledTime() - tapped;
  EXPECT_FALSE(view.shown());
  // The tolerance is two and a half frames at 60 per second, about 0.04 seconds, because the end
  // is only noticed on a frame boundary.
  EXPECT_NEAR(gone, 1.2, 2.5 / 60.0);
  // The size is sampled once a frame and can miss the exact minimum, hence the one percent of
  // slack.
  EXPECT_NEAR(smallest, size * LoadingView::kZoomAmount, size * 0.01f);
  EXPECT_FLOAT_EQ(camera.orthographicSize(), size);
  b.world.AdvanceRealTime(1.0);
  EXPECT_FALSE(panArrived) << "the camera's running tweens were killed";
}

TEST(LoadingView, WithoutACameraNothingZoomsAndTheScreenStillGoes) {
  HudBattle b;
  b.world.DestroyImmediate(engine::Camera::main(b.world)->gameObject());
  ASSERT_EQ(engine::Camera::main(b.world), nullptr);
  b.Tap({640, 360});
  EXPECT_TRUE(b.loading().tapped());
  // With the tap's two frames this is about 1.13 seconds, just short of the 1.2 second end; the
  // next 0.2 brings it to about 1.33.
  b.world.AdvanceRealTime(1.1);
  EXPECT_TRUE(b.loading().shown());
  b.world.AdvanceRealTime(0.2);
  EXPECT_FALSE(b.loading().shown());
}

TEST(LoadingView, ATapBeforeLoadingEndsIsNotTaken) {
  HudBattle b;
  LoadingView& view = b.loading();
  view.InitView();  // back to the bar, as at the battle's start
  // Calls the handler directly, so the refusal must come from the view's own state and not from a
  // button that cannot be reached.
  view.OnStartClick();
  EXPECT_FALSE(view.tapped());
  EXPECT_TRUE(view.popup->activeSelf());
}

}  // namespace
}  // namespace game
