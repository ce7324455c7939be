/*
 * Checks the HUD's captions and pictures the HUD in play. The first test boots a battle over
 * made-up texts, in which a caption must read as its key plus the language code, and switches the
 * language under it. The second starts no battle and looks the same keys up in the shipped table.
 * The picture test walks one battle from the loading screen to the save toast, so each of its
 * steps depends on the ones before.
 */
#include "game/battle_ui/game_ui.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/locale/localization.h"
#include "engine/ui/label.h"
#include "game/battle/wave_manager.h"
#include "game/battle_ui/top_button_action.h"
#include "tests/game/battle/tower_battle_fixture.h"
#include "tests/game/battle_ui/hud_fixture.h"

namespace game {
namespace {

std::string Caption(engine::Component& element) {
  // The element needs a label on or below it, since the result is used without a null check;
  // passing true is what lets the hidden toast be read too.
  return element.gameObject().GetComponentInChildren<engine::Label>(true)->text();
}

TEST(GameUI, TheBannerToastAndNextWaveCaptionsFollowTheLanguage) {
  testing::HudBattle b;
  GameUI& ui = *GameUI::Instance(b.world);
  struct Case {
    const char* name;
    engine::Component* element;
    std::string key;
  };
  const Case cases[] = {
      {"banner", ui.waveTitleText.get(), GameUI::kWaveTitleKey},
      {"toast (hidden)", ui.popupWaveSaved.get(), GameUI::kWaveSavedKey},
      {"next wave", ui.nextWaveButton.get(), GameUI::kNextWaveKey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.element, nullptr);
    EXPECT_EQ(Caption(*c.element), c.key + " en");
  }
  // No frame is stepped between the switch and the second loop, so the captions have to change
  // within SelectLocale itself, the hidden toast's included.
  ASSERT_TRUE(b.texts->SelectLocale("de"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Caption(*c.element), c.key + " de");
  }
}

TEST(GameUI, EveryLanguageHasTheHudCaptions) {
  std::string error;
  auto localization = engine::Localization::Load(
      (std::filesystem::path(GATEHOLD_SOURCE_DIR) / engine::Localization::kTablePath).string(),
      error);
  ASSERT_NE(localization, nullptr) << error;
  for (const engine::LocaleInfo& locale : localization->availableLocales()) {
    for (const char* key : {GameUI::kWaveTitleKey, GameUI::kWaveSavedKey, GameUI::kNextWaveKey}) {
      const std::string* text = localization->table().Find(key, locale.code);
      // A missing entry and an empty text both fail, and the message names the key and language.
      EXPECT_TRUE(text != nullptr && !text->empty()) << key << " in " << locale.code;
    }
  }
}

// Pictures of the HUD as the player sees it: the wave banner in, then the wave-saved toast
// over a paused second wave with the disabled top buttons of a fresh battle before it.
TEST(GameUI, PictureOfTheHud) {
  testing::TowerBattle b("1", {}, {}, true);
  if (b.render == nullptr) GTEST_SKIP() << "no headless renderer";
  // The loading screen's clouds part on real time while the battle waits for its first wave.
  EXPECT_TRUE(
      b.world.StepUntil([&] { return !b.manager->loadingView->gameObject().activeSelf(); }, 600));
  std::string error;
  EXPECT_TRUE(b.render->SaveScreenshot(b.world, "hud_waiting_headless.png", &error)) << error;
  b.StartFirstWave();
  GameUI& ui = *b.manager->gameUI;
  ASSERT_TRUE(b.world.StepUntil([&] { return ui.bannersShown() == 1; }, 600));
  b.world.StepFixed(60);  // the banner's slide in
  EXPECT_TRUE(b.render->SaveScreenshot(b.world, "hud_wave_banner_headless.png", &error)) << error;

  ui.NextWaveOnClick();
  b.world.StepFixed(200);
  TopButtonAction& buttons = *ui.topButtonAction;
  b.Press(buttons.pauseButton);
  b.Press(buttons.saveButton);
  // The pause has stopped game time, so the toast is brought in by advancing real time instead of
  // fixed steps.
  b.world.AdvanceRealTime(0.6);
  EXPECT_TRUE(b.render->SaveScreenshot(b.world, "hud_wave_saved_headless.png", &error)) << error;
}

}  // namespace
}  // namespace game
