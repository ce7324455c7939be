#pragma once

#include <cstdint>

namespace engine {

// The game's only source of randomness: xoshiro128** seeded through splitmix64, with its own
// range mapping, so a seed gives the same sequence on every compiler and standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed = kDefaultSeed) { Seed(seed); }

  void Seed(std::uint64_t seed);
  std::uint32_t NextUint();
  // A float in [0, 1).
  float Value();
  // An integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);

  static constexpr std::uint64_t kDefaultSeed = 0x6A7E401DULL;

 private:
  std::uint32_t state_[4] = {};
};

}  // namespace engine
