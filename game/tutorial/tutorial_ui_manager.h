#pragma once

#include <optional>
#include <stop_token>
#include <vector>

#include "engine/core/ref.h"
#include "engine/event/event.h"
#include "engine/routine/routine.h"
#include "game/data/config/enumerations.h"
#include "game/data/shared/singleton_base.h"
#include "game/tutorial/tutorial_data.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

class AppData;
class TutorialOverlay;

// The home tutorial: a step machine in "MainUI" that walks the player through the home screens
// between the battle lessons, in four blocks chosen by the tutorial progress: the first visit
// (open the tutorial level), after the first win (the daily reward, a tower level, the deck),
// after four wins and after five (a new tower each). Every step is left by a tap on its target
// or its bubble; the last step of a block stores the next progress. It never touches game time.
class TutorialUIManager : public SingletonBase<TutorialUIManager> {
 public:
  // Real seconds before a step shows, and the longer wait of a block's first screens.
  static constexpr double kStepWaitSeconds = 0.5;
  static constexpr double kSlideWaitSeconds = 1.0;

  // Scene data.
  engine::Ref<TutorialOverlay> overlay;
  // Indexed by step number; at least kHomeStepCount records.
  std::vector<TutorialData> tutorials;

  // The home shell's start, when its tutorial check allows.
  void Init();
  bool Active() const { return active_; }
  // Whether a step is on show now (between the start of a block and the close of its last step).
  bool Guiding() const;
  int step() const { return step_; }

  // A press on the step's target or on its bubble.
  void checkStep();
  void nextStep();

  // The block's first step for the progress (daily item 0 not claimable: block 2 starts at 7).
  static int FirstStep(int progress, bool dailyClaimable);
  // The step after `leaving`: 8 goes to 11 when the archer's level index 2 is owned; arriving
  // at 12 goes to 14 while the deck has a free slot.
  static int StepAfter(int leaving, bool ownsArcherLevel2, int deckSize, int boughtSlots);
  // The progress closing `step` stores, if any.
  static std::optional<int> ProgressOnClose(int step, int progress);
  // Whether the step waits the longer time for its screen to slide in.
  static bool WaitsForSlide(int step);

 private:
  engine::Routine startStep(std::stop_token stop);
  // The button the logic names for this step, or null.
  engine::Button* LogicTarget(int step) const;
  // The upgrade screen's tower-level item and deck card; null outside a full home.
  engine::Button* UpgradeTowerLevelButton(int index) const;
  engine::Button* DeckAbilityButton(AbilityType type) const;
  AppData* Data() const;

  bool active_ = false;
  int step_ = 0;
  TutorialData data_;
  engine::Subscription targetSubscription_;
  engine::Subscription bubbleSubscription_;
  std::stop_source run_;
};

}  // namespace game
