/*
 * Decides page changes, the home tutorial's start and the gold shortcut's shop tab from plain
 * values, changing no player record itself. A swipe passes through PageForSwipe and then
 * PageForRequest, which does the range check.
 */
#include "game/home/shell/home_rules.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Progress values of the home tutorial that the gate looks at, and the wins each one waits for.
constexpr int kNewPlayer = 0;
constexpr int kAfterFirstBlock = 1;
constexpr int kAfterSecondBlock = 2;
// The two "due" values serve only as skip targets; the gate has no case for them, so a player at 3
// or 5 gets no action.
constexpr int kFreezLessonDue = 3;
constexpr int kAfterFreezLesson = 4;
constexpr int kBowlingLessonDue = 5;
constexpr int kWinsForSecondBlock = 1;
constexpr int kWinsForFreezLesson = 4;
constexpr int kWinsForBowlingLesson = 5;

// Shop tabs.
constexpr int kOffersTab = 0;
constexpr int kGoldTab = 1;

}  // namespace

std::optional<int> PageForRequest(int requested, int current, int pageCount) {
  if (requested == current || requested < 0 || requested >= pageCount) return std::nullopt;
  return requested;
}

std::optional<int> PageForSwipe(float dx, float threshold, int current) {
  // With threshold 50, a travel of 80 from page 2 asks for page 1, while exactly 50 asks for
  // nothing. The negated test also rejects NaN.
  if (!(std::fabs(dx) > threshold)) return std::nullopt;
  return dx > 0.0f ? current - 1 : current + 1;
}

HomeTutorialGate DecideHomeTutorial(const UserData& player, bool ownsFreez, bool ownsBowling) {
  HomeTutorialGate gate;
  if (player.finishTutorial) return gate;
  // Wins are the number of `starLevels` entries, and the cases below compare it for equality: at
  // progress 1, one win plays the lesson but two do not.
  const auto wins = static_cast<int>(player.starLevels.size());
  switch (player.levelTutorial) {
    case kNewPlayer:
      gate.grantDinamit = std::find(player.takenAbilities.begin(), player.takenAbilities.end(),
                                    AbilityType::Dinamit) == player.takenAbilities.end();
      gate.play = true;
      break;
    case kAfterFirstBlock:
      gate.play = wins == kWinsForSecondBlock;
      break;
    case kAfterSecondBlock:
      if (wins != kWinsForFreezLesson) break;
      if (ownsFreez) {
        // Skipping leaves `play` false, so the gate either plays a lesson or moves progress past
        // it, not both.
        gate.skipToTutorialLevel = kFreezLessonDue;
      } else {
        gate.play = true;
      }
      break;
    case kAfterFreezLesson:
      if (wins != kWinsForBowlingLesson) break;
      if (ownsBowling) {
        gate.skipToTutorialLevel = kBowlingLessonDue;
      } else {
        gate.play = true;
      }
      break;
    default:
      break;
  }
  return gate;
}

int GoldShortcutShopTab(int levelTutorial) {
  return levelTutorial == kAfterFreezLesson ? kOffersTab : kGoldTab;
}

}  // namespace game
