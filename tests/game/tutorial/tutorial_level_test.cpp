// Level "0" played as a new player plays it: each step's target pressed where the player sees
// it, from the gate to the reward screen.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "game/battle/base_tower.h"
#include "game/battle/tower_manager.h"
#include "game/battle/wave_manager.h"
#include "game/battle_ui/reward_screen.h"
#include "tests/game/tutorial/tutorial_fixture.h"

namespace game {
namespace {

using engine::Vec2;
using testing::TutorialBattle;

struct Rgb {
  int r, g, b;
  int sum() const { return r + g + b; }
};

// The pixel under an overlay point (origin bottom-left, as the interface measures).
Rgb At(const engine::Image& image, Vec2 point) {
  const std::uint32_t p =
      image.Pixel(static_cast<int>(point.x), image.height - 1 - static_cast<int>(point.y));
  return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF),
          static_cast<int>((p >> 8) & 0xFF)};
}

std::string Show(Rgb c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// A step as the player sees it, and the same frame with the four mask panels taken away: what
// lies under the mask is darkened by exactly its opacity, what stands above it is untouched.
struct MaskPictures {
  engine::Image shown, unmasked;

  MaskPictures(TutorialBattle& battle, const std::string& file) {
    shown = battle.render->Capture(battle.world);
    std::string error;
    EXPECT_TRUE(engine::SavePng(shown, file, &error)) << error;
    TutorialOverlay& o = *battle.overlay;
    for (engine::RectTransform* panel : {o.top.get(), o.bottom.get(), o.left.get(), o.right.get()})
      panel->gameObject().SetActive(false);
    unmasked = battle.render->Capture(battle.world);
    for (engine::RectTransform* panel : {o.top.get(), o.bottom.get(), o.left.get(), o.right.get()})
      panel->gameObject().SetActive(true);
  }

  // Black at 0.6 leaves 0.4 of every channel.
  void ExpectDimmed(Vec2 point) const {
    const Rgb before = At(unmasked, point), after = At(shown, point);
    ASSERT_GT(before.sum(), 150) << "pick a brighter map point than " << Show(before);
    for (const auto& [b, a] :
         {std::pair{before.r, after.r}, {before.g, after.g}, {before.b, after.b}})
      EXPECT_NEAR(a, b * 0.4, 3.0) << "at (" << point.x << ", " << point.y << "): " << Show(before)
                                   << " shows as " << Show(after);
  }
  void ExpectUntouched(Vec2 point) const {
    const Rgb before = At(unmasked, point), after = At(shown, point);
    EXPECT_LE(
        std::abs(before.r - after.r) + std::abs(before.g - after.g) + std::abs(before.b - after.b),
        6)
        << "at (" << point.x << ", " << point.y << "): " << Show(before) << " shows as "
        << Show(after);
  }

  // The guide and his bubble stand above the mask: the parchment at its full colour, with
  // the step's text written on it.
  void ExpectGuideAndBubble(const TutorialOverlay& overlay) const {
    const engine::Rect guide = overlay.vuzuv->WorldBounds();
    ExpectUntouched(guide.center());
    const engine::Rect bubble = overlay.imageTextBackground->WorldBounds();
    const Vec2 parchment{bubble.x + 16.0f, bubble.y + bubble.height * 0.5f};
    ExpectUntouched(parchment);
    const Rgb paper = At(shown, parchment);
    EXPECT_TRUE(paper.r > 220 && paper.g > 210 && paper.b > 180) << Show(paper);
    const engine::Rect text =
        overlay.bubbleText->gameObject().GetComponent<engine::RectTransform>()->WorldBounds();
    int ink = 0;
    for (float y = text.y; y < text.y + text.height; y += 1.0f) {
      for (float x = text.x; x < text.x + text.width; x += 1.0f)
        ink += At(shown, {x, y}).sum() < 250 ? 1 : 0;
    }
    EXPECT_GT(ink, 200) << "the bubble shows no text";
  }
};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// No hand or arrow hides the words the guide says.
void ExpectBubbleClear(const TutorialOverlay& overlay, int step) {
  if (!overlay.vuzuvShown()) return;
  const engine::Rect bubble = overlay.imageTextBackground->WorldBounds();
  for (const auto* pointer : {&overlay.arrowBottomUI, &overlay.arrowLeftUI, &overlay.arrowTopUI,
                              &overlay.handUI, &overlay.handTopUI, &overlay.handBottomRight}) {
    const engine::RectTransform& rect = **pointer;
    if (!rect.gameObject().activeInHierarchy()) continue;
    EXPECT_FALSE(Overlap(rect.WorldBounds(), bubble))
        << rect.gameObject().name() << " covers the bubble at step " << step;
  }
}

TEST(TutorialLevel, FollowedStepByStepFromTheGateToTheWin) {
  TutorialBattle battle("0", testing::WithDinamit, /*draw=*/true);
  const auto reach = [&](int step) {
    const bool reached = battle.AwaitStep(step);
    ExpectBubbleClear(*battle.overlay, step);
    return reached;
  };
  ASSERT_NE(battle.tutorial, nullptr);
  RewardScreen* reward = battle.manager->gameUI->rewardScreen.get();
  ASSERT_NE(reward, nullptr);
  ASSERT_TRUE(reach(0));
  EXPECT_FALSE(reward->gameObject().activeInHierarchy());
  EXPECT_EQ(battle.world.time().timeScale(), 0.0f);
  EXPECT_TRUE(battle.overlay->arrowLeftUI->gameObject().activeInHierarchy());
  {
    // The gate stands at the screen's right edge: its arrow points from inside the screen.
    const engine::Rect arrow = battle.overlay->arrowLeftUI->WorldBounds();
    const engine::Rect screen = battle.overlay->canvas->WorldBounds();
    EXPECT_GE(arrow.x, screen.x);
    EXPECT_LE(arrow.x + arrow.width, screen.x + screen.width);
  }
  EXPECT_TRUE(battle.overlay->vuzuvShown());
  if (battle.render != nullptr) {
    // The whole field is darkened; the guide speaks above it.
    const MaskPictures step0(battle, "tutorial_step0.png");
    step0.ExpectDimmed({640, 360});
    step0.ExpectGuideAndBubble(*battle.overlay);
  }
  battle.PressBubble();

  ASSERT_TRUE(reach(1));
  if (battle.render != nullptr) {
    // The zone to press shows through its hole; the bubble keeps its colour though it takes
    // no press at this step.
    const MaskPictures step1(battle, "tutorial_step1.png");
    const tutorial::MaskAnchors& mask = battle.overlay->maskAnchors();
    const Vec2 screen{1280, 720};
    const float left = mask.left.max.x * screen.x, right = mask.right.min.x * screen.x;
    const float bottom = mask.bottom.max.y * screen.y, top = mask.top.min.y * screen.y;
    ASSERT_GT(right - left, 20.0f);
    ASSERT_GT(top - bottom, 20.0f);
    step1.ExpectUntouched({right - 6.0f, top - 6.0f});
    step1.ExpectDimmed({(right + screen.x) * 0.5f, (bottom + top) * 0.5f});
    step1.ExpectGuideAndBubble(*battle.overlay);
  }
  // A press outside the hole is the mask's: no ring opens on another zone.
  battle.TapWorld(battle.Zone(4).transform().position());
  EXPECT_FALSE(battle.ring->isShow());
  battle.TapWorld(battle.Zone(1).transform().position());
  ASSERT_TRUE(reach(2));
  battle.PressSlot(0);
  ASSERT_TRUE(reach(3));
  battle.PressSlot(0);
  ASSERT_EQ(battle.towers->Towers().size(), 1u);
  ASSERT_TRUE(reach(4));
  battle.PressBubble();
  ASSERT_TRUE(reach(5));
  battle.PressMarker();
  EXPECT_TRUE(battle.manager->waveManager->isRunWave());
  EXPECT_TRUE(battle.Locked());
  EXPECT_GT(battle.world.time().timeScale(), 0.0f);

  ASSERT_TRUE(reach(6));  // 100 coins
  battle.TapWorld(battle.Zone(2).transform().position());
  ASSERT_TRUE(reach(7));
  battle.PressSlot(0);
  ASSERT_TRUE(reach(8));
  battle.PressSlot(0);
  ASSERT_EQ(battle.towers->Towers().size(), 2u);
  ASSERT_TRUE(reach(9));
  battle.PressBubble();
  EXPECT_TRUE(battle.Locked());

  ASSERT_TRUE(reach(10));  // 200 coins
  battle.TapWorld(battle.Zone(3).transform().position());
  ASSERT_TRUE(reach(11));
  battle.PressSlot(1);
  ASSERT_TRUE(reach(12));
  battle.PressSlot(1);
  ASSERT_EQ(battle.towers->Towers().size(), 3u);
  EXPECT_EQ(battle.towers->Towers()[2]->GetTowerType(), TowerType::Cannon);

  for (int step = 13; step <= 16; ++step) {  // the bats' path is announced
    ASSERT_TRUE(reach(step));
    battle.PressBubble();
  }
  ASSERT_TRUE(reach(17));  // 4 s after the next wave
  battle.PressAbility();
  ASSERT_TRUE(reach(18));
  battle.PressRoad(0);
  ASSERT_TRUE(reach(19));
  battle.PressBubble();
  ASSERT_TRUE(reach(20));
  battle.PressBubble();
  EXPECT_FALSE(battle.overlay->shown());
  EXPECT_FALSE(battle.Locked());

  ASSERT_TRUE(battle.world.StepUntil([&] { return reward->gameObject().activeInHierarchy(); },
                                     testing::kMaxFramesToStep));
  EXPECT_GT(battle.manager->Health(), 0);
}

}  // namespace
}  // namespace game
