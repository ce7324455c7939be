#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

// What a hidden tap code does.
enum class CheatType : std::int32_t { UnlockAllLevels = 0, AddGold = 1, AddGem = 2 };

// The two hidden tap areas of the home screen.
enum class CheatInput : std::int32_t { Left = 0, Right = 1 };

// One configured tap code: its taps in order and its effect.
struct CheatCode {
  CheatType type = CheatType::UnlockAllLevels;
  std::vector<CheatInput> sequence;

  bool operator==(const CheatCode&) const = default;
};

// The match after a tap was appended to `sequence`: the first code of `codes` (priority order)
// whose taps equal the sequence, which is then emptied. Without one, the sequence is kept only
// while it is still the beginning of some code; otherwise it is emptied, the last tap with it.
std::optional<CheatType> MatchCheatSequence(const std::vector<CheatCode>& codes,
                                            std::vector<CheatInput>& sequence);

}  // namespace game
