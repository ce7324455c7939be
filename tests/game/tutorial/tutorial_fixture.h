#pragma once

// The shipped "Game" scene with its battle tutorial, over the shipped configuration, played by
// a player who presses what each step points at through the real input and interface modules.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/game_manager.h"
#include "game/battle/map_loader.h"
#include "game/battle/road_item.h"
#include "game/battle/tower_zone.h"
#include "game/battle_ui/ability_panel.h"
#include "game/battle_ui/game_ui.h"
#include "game/data/player/user_data.h"
#include "game/tutorial/tutorial_game_manager.h"
#include "game/tutorial/tutorial_overlay.h"
#include "tests/game/battle/tower_battle_fixture.h"

namespace game::testing {

// A new player as the home shell leaves them before level "0": the dynamite in the deck.
inline void WithDinamit(UserData& player) {
  player.selectAbilities = {AbilityType::Dinamit};
}

// Real seconds for the step's pan, the guide's slide and the ring's pop to end.
inline constexpr int kSettleFrames = 50;
// Game time can be long between two steps (a wave or two at the chosen speed).
inline constexpr int kMaxFramesToStep = 20000;

struct TutorialBattle : TowerBattle {
  explicit TutorialBattle(const std::string& level = "0",
                          const std::function<void(UserData&)>& editPlayer = WithDinamit,
                          bool draw = false)
      : TowerBattle(level, {}, editPlayer, draw) {
    tutorial = TutorialGameManager::Instance(world);
    overlay = tutorial != nullptr ? tutorial->overlay.get() : nullptr;
  }

  // Waits until step `step` shows and has settled.
  bool AwaitStep(int step) {
    const bool reached = world.StepUntil(
        [&] { return tutorial->step() == step && overlay->shown(); }, kMaxFramesToStep);
    world.StepFrames(kSettleFrames);
    return reached;
  }
  void PressElement(engine::GameObject& element) {
    Tap(engine::testing::UiDriver::CentreOf(element));
  }
  void PressBubble() { PressElement(overlay->imageTextBackground->gameObject()); }
  void PressSlot(std::size_t slot) { PressElement(ring->buttons[slot]->gameObject()); }
  void PressMarker() {
    PressElement(manager->pathManager->GetNextWaveByIndex(0)->waveStartButton->gameObject());
  }
  void PressAbility() {
    PressElement(manager->gameUI->abilityPanel->GetAbilityButton(0)->gameObject());
  }
  void PressRoad(int index) {
    TapWorld(manager->mapLoader->GetRoad(index)->transform().position());
  }
  bool Locked() const { return overlay->clickLockShown(); }

  TutorialGameManager* tutorial = nullptr;
  TutorialOverlay* overlay = nullptr;
};

}  // namespace game::testing
