/*
 * Compares the taps so far with the configured codes, first for full equality and then as a
 * beginning.
 */
#include "game/home/cheat/cheat_code.h"

#include <algorithm>

namespace game {

std::optional<CheatType> MatchCheatSequence(const std::vector<CheatCode>& codes,
                                            std::vector<CheatInput>& sequence) {
  for (const CheatCode& code : codes) {
    if (code.sequence == sequence) {
      sequence.clear();
      return code.type;
    }
  }
  // The size test has to come first, because std::equal reads one element of the code for each
  // tap. With the single code Left, Right, the taps Left, Left begin no code and are emptied, so
  // the second Left does not count as a new start.
  const bool canMatch = std::any_of(codes.begin(), codes.end(), [&](const CheatCode& code) {
    return code.sequence.size() >= sequence.size() &&
           std::equal(sequence.begin(), sequence.end(), code.sequence.begin());
  });
  if (!canMatch) sequence.clear();
  return std::nullopt;
}

}  // namespace game
