/*
 * Presses the pause and speed buttons of a running battle and compares the time scale, the speed
 * text and the sprite on the pause button after the presses. The checks build on each other, so
 * the order of presses matters.
 */
#include "game/battle_ui/top_button_action.h"

#include <gtest/gtest.h>

#include <string>

#include "game/battle_ui/game_ui.h"
#include "tests/game/battle/tower_battle_fixture.h"

namespace game {
namespace {

TEST(TopButtonAction, ThePauseButtonShowsPlayWhilePausedAndPauseWhileRunning) {
  testing::TowerBattle b("1", {}, {}, true);
  // The shown() lambda reads sprites through b.render, so a null renderer must end the test here.
  if (b.render == nullptr) GTEST_SKIP() << "no headless renderer";
  TopButtonAction& buttons = *b.manager->gameUI->topButtonAction;
  auto shown = [&] { return b.render->sprites().id(buttons.pauseImage->sprite()); };
  auto scale = [&] { return b.world.time().timeScale(); };
  EXPECT_EQ(shown(), buttons.pauseSprite);
  b.StartFirstWave();

  // Pressed where the player sees them.
  b.Press(buttons.pauseButton);
  EXPECT_EQ(scale(), 0.0f);
  EXPECT_EQ(shown(), buttons.playSprite);
  b.Press(buttons.pauseButton);
  EXPECT_EQ(scale(), 1.0f);
  EXPECT_EQ(shown(), buttons.pauseSprite);

  // Pausing first makes the speed button start from scale 0.
  b.Press(buttons.pauseButton);
  b.Press(buttons.fastButton);
  EXPECT_EQ(scale(), 2.0f) << "speed resumes a paused game";
  EXPECT_EQ(buttons.timeText->text(), "2X");
  EXPECT_EQ(shown(), buttons.pauseSprite);
  b.Press(buttons.fastButton);
  EXPECT_EQ(buttons.timeText->text(), "1X");
  EXPECT_EQ(shown(), buttons.pauseSprite);
}

}  // namespace
}  // namespace game
