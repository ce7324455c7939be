/*
 * Holds the level map's calculations, free of any scene object: level names to numbers, star
 * totals, path dots and whether an upgrade can be bought. The functions keep no state and work
 * only on their arguments. StarsOfSeason builds on LevelNumber and StarsOfLevel, and PathDots
 * samples GetPointOnCurve twice for each dot to get its direction.
 */
#include "game/home/level_map/level_map_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

namespace game {

namespace {

// How far a path bulges sideways at its middle, in the map's units.
constexpr float kPathBulge = 10.0f;
// The second point that gives a dot its direction lies this far along the path.
constexpr float kDirectionStep = 0.01f;
constexpr int kStarsPerLevel = 3;
// 180 divided by pi, for turning the result of atan2 into degrees.
constexpr float kDegreesPerRadian = 57.29578f;

// The unit vector along v; zero for a zero vector.
engine::Vec2 Normalised(engine::Vec2 v) {
  const float length = v.Length();
  return length > 0.0f ? v / length : engine::Vec2{};
}

}  // namespace

std::optional<int> LevelNumber(std::string_view name) {
  // The digit test comes first because from_chars alone would accept a minus sign. "12" gives 12,
  // while "", "-3" and "12a" give nothing.
  if (name.empty() ||
      !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  int number = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  // Catches digits too large for an int, which from_chars reports as an error.
  if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return number;
}

int StarsOfLevel(const std::vector<std::int32_t>& starLevels, int number) {
  // Levels count from 1 and the list from 0: with {3, 2}, level 2 has 2 stars and level 3, not
  // recorded yet, has 0. Testing for below 1 first keeps a negative number out of the unsigned
  // cast.
  if (number < 1 || static_cast<std::size_t>(number) > starLevels.size()) return 0;
  return starLevels[static_cast<std::size_t>(number) - 1];
}

SeasonStars StarsOfSeason(const std::vector<LevelData>& levels,
                          const std::vector<std::int32_t>& starLevels, int season) {
  SeasonStars stars;
  for (const LevelData& level : levels) {
    if (level.seasonLevel != season) continue;
    stars.possible += kStarsPerLevel;
    // A level whose name is not a number still raises the possible total but adds no won stars.
    // Levels "1" and "2" with recorded stars {3} give 3 won of 6.
    if (const std::optional<int> number = LevelNumber(level.nameLevel)) {
      stars.won += StarsOfLevel(starLevels, *number);
    }
  }
  return stars;
}

std::string StarTotalText(int won, int possible) {
  return fmt::format("{} / {}", won, possible);
}

bool ShowHandOverFirstLevel(const std::vector<std::int32_t>& starLevels, int levelTutorial) {
  return starLevels.empty() && levelTutorial > 0;
}

// Adds a sideways sine bulge to the straight line; the sign of side picks the side. From (0, 0) to
// (100, 0) with side 1, the middle lies at (50, 10), and both ends stay on the line.
engine::Vec2 GetPointOnCurve(engine::Vec2 start, engine::Vec2 end, float t, float side) {
  const engine::Vec2 along = end - start;
  const engine::Vec2 direction = Normalised(along);
  const engine::Vec2 normal{-direction.y, direction.x};
  const float bulge = kPathBulge * std::sin(t * std::numbers::pi_v<float>) * side;
  return start + along * std::clamp(t, 0.0f, 1.0f) + normal * bulge;
}

// Dots sit at a quarter, half and three quarters of the path. On the path from (0, 0) to (100, 0)
// with side 1, the first is near (25, 7.07) and turned about 12 degrees. If both ends coincide,
// all dots fall on that point with angle 0.
std::array<PathDot, 3> PathDots(engine::Vec2 start, engine::Vec2 end, float side) {
  std::array<PathDot, 3> dots;
  for (int i = 1; i <= 3; ++i) {
    const float t = 0.25f * static_cast<float>(i);
    const engine::Vec2 p = GetPointOnCurve(start, end, t, side);
    const engine::Vec2 q = GetPointOnCurve(start, end, t + kDirectionStep, side);
    const engine::Vec2 heading = Normalised(q - p);
    dots[static_cast<std::size_t>(i - 1)] = {p,
                                             std::atan2(heading.y, heading.x) * kDegreesPerRadian};
  }
  return dots;
}

bool AnyUpgradeAffordable(const std::vector<UpgradeTowerUI>& towerRows,
                          const std::vector<UpgradeAbilityUI>& abilityRows, std::int64_t gold,
                          std::int64_t gem) {
  const auto affordable = [&](int price, TypeCurrency currency) {
    // A price of zero or less never counts as affordable, whatever the balance. Any currency other
    // than Gold is compared with the gems, and a balance equal to the price is enough.
    return price > 0 && (currency == TypeCurrency::Gold ? gold : gem) >= price;
  };
  return std::any_of(
             towerRows.begin(), towerRows.end(),
             [&](const UpgradeTowerUI& row) { return affordable(row.price, row.typeCurrency); }) ||
         std::any_of(abilityRows.begin(), abilityRows.end(), [&](const UpgradeAbilityUI& row) {
           return affordable(row.price, row.typeCurrency);
         });
}

}  // namespace game
