/*
 * Expands one 64-bit seed into four state words, then steps them once per draw and maps the 32
 * bits onto floats or ranges. Draws share that state, so adding or dropping one shifts all later
 * results.
 */
#include "engine/core/random.h"

namespace engine {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// k must lie in 1..31; at 0 the right shift would be by 32, which is undefined.
constexpr std::uint32_t Rotl(std::uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
  const std::uint64_t a = SplitMix64(seed);
  // The first call advanced seed, so the two halves differ and the state cannot be all zero, where
  // the generator would stick.
  const std::uint64_t b = SplitMix64(seed);
  state_[0] = static_cast<std::uint32_t>(a);
  state_[1] = static_cast<std::uint32_t>(a >> 32);
  state_[2] = static_cast<std::uint32_t>(b);
  state_[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t Random::NextUint() {
  const std::uint32_t result = Rotl(state_[1] * 5, 7) * 9;
  const std::uint32_t t = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 11);
  return result;
}

float Random::Value() {
  // The top 24 bits fill a float's mantissa exactly.
  return static_cast<float>(NextUint() >> 8) * (1.0f / 16777216.0f);
}

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty range takes no draw.
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Multiply-shift maps 32 random bits onto the span without a division.
  const std::uint64_t pick = (static_cast<std::uint64_t>(NextUint()) * span) >> 32;
  // For Range(0, 6), a draw of 0x80000000 picks 3.
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(pick));
}

float Random::Range(float minInclusive, float maxInclusive) {
  // Dividing by 2^24 - 1 lets the highest draw reach 1.
  const float t = static_cast<float>(NextUint() >> 8) * (1.0f / 16777215.0f);
  return minInclusive + (maxInclusive - minInclusive) * t;
}

}  // namespace engine
