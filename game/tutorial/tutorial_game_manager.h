#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/event/event.h"
#include "engine/routine/routine.h"
#include "game/data/shared/singleton_base.h"
#include "game/tutorial/tutorial_data.h"
#include "game/tutorial/tutorial_entry.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class AppData;
class BaseTower;
class GameManager;
class RoadItem;
class TowerZone;
class TutorialOverlay;

// The battle tutorial: a step machine in the "Game" scene that walks a new player through
// level "0" and gives the short lessons of levels "5", "6" and "11". Each step comes from a
// designer's record; while one shows, game time stands still and the overlay's mask leaves
// only the step's target open. A step is left by a press on its target (or its bubble) or by a
// battle event: coins reaching a sum, a wave starting, a zone or tower pressed, the aimed
// ability dropped on a road, a new enemy path announced.
class TutorialGameManager : public SingletonBase<TutorialGameManager> {
 public:
  // Scene data.
  engine::Ref<TutorialOverlay> overlay;
  // Indexed by step number; at least kBattleStepCount records.
  std::vector<TutorialData> tutorials;

  // --- entry points (the battle's start-up and each restart) ---
  void Init();
  void InitLevel11();
  void InitWithoutLocktutorialProgress();

  bool Active() const { return active_; }
  int step() const { return step_; }
  const TutorialData& data() const { return data_; }

  // --- triggers ---
  void SelectTowerZone(TowerZone& towerZone);
  void SelectTower(BaseTower& tower);
  // On a Road step: the step advances and `roadItem` is the road of the step that was pressed.
  bool AbilityOnRoad(RoadItem*& roadItem);
  // Each wave index change.
  void TutorialDinamit();
  // Each announcement of a new enemy path.
  void IsComingBirds();
  // Each change of the battle's coins.
  void SetCoin(int coin);

  // A press on the step's target or on its bubble.
  void checkStep();
  void nextStep();
  // A press on the click lock.
  void OnLockTutorialClick();

 protected:
  void Update() override;

 private:
  void Enter(tutorial::BattleEntry entry);
  void startStep();
  engine::Routine StartTutorial(std::stop_token stop);
  engine::Routine NextStepCoroutine(double seconds, int fromStep, std::stop_token stop);
  // Points at the step's map object; false when a Tower step finds no tower (the step rests).
  bool PointAtMapObject();
  engine::GameObject* RangeCircle() const;
  void GiveTimeBack();
  // Ends the pending waits, pans and handlers of the current run of the lesson.
  void StopPending();
  GameManager* Battle() const;
  AppData* Data() const;
  engine::Button* FirstAbilityButton() const;
  engine::Button* FirstMarkerButton() const;

  bool active_ = false;
  bool lockBetweenSteps_ = false;
  int step_ = 0;
  TutorialData data_;
  engine::Ref<BaseTower> tower_;
  engine::Ref<TowerZone> towerZone_;
  engine::Ref<RoadItem> road_;
  // checkStep on the current target button; dropping it unbinds.
  engine::Subscription targetSubscription_;
  engine::Ref<engine::Button> targetButton_;
  engine::Subscription bubbleSubscription_;
  engine::Subscription lockSubscription_;
  engine::Subscription coinSubscription_;
  engine::Subscription waveSubscription_;
  engine::Subscription pathSubscription_;
  // Stopped at each restart: waits and pan callbacks of the run before give up.
  std::stop_source run_;
};

}  // namespace game
