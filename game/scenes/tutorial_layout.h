#pragma once

namespace engine {
class World;
}

namespace game {

class TutorialGameManager;
class TutorialOverlay;
class TutorialUIManager;

// Above every canvas of its scene but the battle's loading screen, whose tap-to-start the
// tutorial must never cover.
inline constexpr int kTutorialCanvasOrder = 90;

// The tutorials' overlay on a canvas of its own: the mask, the guide with his bubble, the hands
// and arrows, all hidden; with `clickLock`, also the battle's blocker between steps.
TutorialOverlay& BuildTutorialOverlay(engine::World& world, bool clickLock);

// The battle tutorial of the "Game" scene, over its overlay, with the shipped step records.
TutorialGameManager& BuildBattleTutorial(engine::World& world);

// The home tutorial of "MainUI", over its overlay, with the shipped step records.
TutorialUIManager& BuildHomeTutorial(engine::World& world);

}  // namespace game
