/*
 * Picks the battle tutorial's entry point and first step from the level, the saved progress and
 * the deck, as plain functions without state.
 */
#include "game/tutorial/tutorial_entry.h"

#include "game/tutorial/tutorial_steps.h"

namespace game::tutorial {

BattleEntry ChooseBattleEntry(std::string_view level, int progress, bool finished) {
  if (level == "0") return BattleEntry::Init;
  // Tested without regard to `finished`: a player at progress 6 who is done with the earlier
  // lessons still gets this one.
  if (level == "11" && progress <= kProgressLevel11Last) return BattleEntry::InitLevel11;
  if (!finished && ((level == "5" && progress == kProgressFreezLesson) ||
                    (level == "6" && progress == kProgressBowlingLesson))) {
    return BattleEntry::InitWithoutLock;
  }
  return BattleEntry::None;
}

int Level11FirstStep(bool hasDinamit, int triesWithout) {
  return !hasDinamit && triesWithout > 2 ? kStepLevel11Again : kStepLevel11;
}

int LessonFirstStep(int progress) {
  // Each lesson begins right after the closing step of the one before.
  if (progress == kProgressFreezLesson) return kStepFinishLevel1 + 1;
  if (progress == kProgressBowlingLesson) return kStepFinishFreezGun + 1;
  return -1;
}

}  // namespace game::tutorial
