#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "game/data/config/level_resources.h"
#include "game/data/view_records.h"

namespace game {

// A level's or dungeon's number, parsed from its name (decimal digits only); none for any other
// name.
std::optional<int> LevelNumber(std::string_view name);

// The stars won in level `number` (counted from 1): its entry of the star list, 0 when it has
// not been won.
int StarsOfLevel(const std::vector<std::int32_t>& starLevels, int number);

// Whether a level button is open: every won level, and the first level of the list not won
// yet (`metUnwon` says whether one has come before).
inline bool LevelOpen(int stars, bool metUnwon) {
  return stars > 0 || !metUnwon;
}

// A dungeon opens once `levelRelated` levels have been won.
inline bool DungeonOpen(const DungeonData& dungeon, std::size_t levelsWon) {
  return dungeon.levelRelated >= 0 && levelsWon >= static_cast<std::size_t>(dungeon.levelRelated);
}

// The stars won in the levels of one season, and the stars it offers (three a level).
struct SeasonStars {
  int won = 0;
  int possible = 0;

  bool operator==(const SeasonStars&) const = default;
};
SeasonStars StarsOfSeason(const std::vector<LevelData>& levels,
                          const std::vector<std::int32_t>& starLevels, int season);

// "won / possible", the star totals' text.
std::string StarTotalText(int won, int possible);

// The pointing hand over level 1: for a player who has won nothing yet but has begun the tutorial.
bool ShowHandOverFirstLevel(const std::vector<std::int32_t>& starLevels, int levelTutorial);

// A point of the curved path from `start` to `end`: the straight line at t (clamped to 0..1),
// pushed sideways (to the left of the direction for a side of +1) by 10 units times
// sin(t pi).
engine::Vec2 GetPointOnCurve(engine::Vec2 start, engine::Vec2 end, float t, float side);

// The side a path bulges to: +1 while the map holds an even number of level buttons, -1 for an
// odd number, so neighbouring paths alternate.
inline float PathSide(std::size_t levelButtons) {
  return levelButtons % 2 == 0 ? 1.0f : -1.0f;
}

// One dot of a path: where it sits and where it points (degrees about z).
struct PathDot {
  engine::Vec2 position;
  float degrees = 0.0f;
};
// The three dots between two buttons, at a quarter, half and three quarters of the way.
std::array<PathDot, 3> PathDots(engine::Vec2 start, engine::Vec2 end, float side);

// Whether some upgrade line has a next step (price above 0) the balance of its currency pays.
bool AnyUpgradeAffordable(const std::vector<UpgradeTowerUI>& towerRows,
                          const std::vector<UpgradeAbilityUI>& abilityRows, std::int64_t gold,
                          std::int64_t gem);

}  // namespace game
