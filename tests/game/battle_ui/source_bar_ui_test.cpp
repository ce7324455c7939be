/*
 * Starts each of two pulses of the coin label in a fresh battle, once with game time stopped and
 * once running. It then steps real time to just before and just after the end, and checks that
 * weight, colour and scale return to plain.
 */
#include "game/battle_ui/source_bar_ui.h"

#include <gtest/gtest.h>

#include "game/battle_ui/game_ui.h"
#include "tests/game/battle_ui/hud_fixture.h"

namespace game {
namespace {

using testing::HudBattle;

TEST(SourceBarUI, CoinPulsesPlayOnRealTimeAndEndAfterThreeTenthsOfASecond) {
  struct Case {
    const char* name;
    void (GameUI::*pulse)();
    engine::Color colour;
    float scale;
  };
  const Case cases[] = {
      {"boost", &GameUI::SetAnimationBoostMoney, engine::Color::White(), 1.0f},
      {"not enough", &GameUI::SetAnimationNotEnoughMoney, SourceBarUI::kShortColor,
       SourceBarUI::kShortScale},
  };
  for (const bool paused : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.name << (paused ? " paused" : " running"));
      HudBattle b;
      // At scale 0 game time stands still, so a pulse driven by it would never end in the paused
      // cases.
      b.world.time().SetTimeScale(paused ? 0.0f : 1.0f);
      GameUI& ui = *GameUI::Instance(b.world);
      engine::Label& label = *ui.sourceBarUI->cointText;
      (ui.*c.pulse)();
      EXPECT_TRUE(label.bold());
      EXPECT_EQ(label.color(), c.colour);
      EXPECT_FLOAT_EQ(label.transform().localScale().x, c.scale);
      b.world.AdvanceRealTime(0.25);
      EXPECT_TRUE(label.bold()) << "still pulsing";
      // 0.25 + 0.1 = 0.35 seconds in total, just past the 0.3 second end.
      b.world.AdvanceRealTime(0.1);
      EXPECT_FALSE(label.bold());
      EXPECT_EQ(label.color(), engine::Color::White());
      EXPECT_FLOAT_EQ(label.transform().localScale().x, 1.0f);
      EXPECT_FLOAT_EQ(label.transform().localScale().y, 1.0f);
    }
  }
}

}  // namespace
}  // namespace game
