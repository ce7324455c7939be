#pragma once

#include <cstddef>
#include <cstdint>

namespace game {

// Upper bounds on what the configuration may ask the game to allocate or count. A count that
// is a typo of a few zeros is refused before any scene, instead of taking all memory at the
// first wave. Each bound is far beyond any real content (docs/content.md).

// Entries in any one list or array of a configuration file.
inline constexpr std::size_t kMaxListEntries = 10'000;
// Enemies in one wave, all of its groups together: a wave's spawn schedule is made up front.
inline constexpr std::int32_t kMaxEnemiesPerWave = 10'000;
// Battle coins and skulls never pass this; the counters stop here instead of overflowing, and a
// level's starting coins or a checkpoint holding more is refused.
inline constexpr std::int32_t kMaxBattleCoins = 1'000'000'000;

}  // namespace game
