/*
 * Computes enemy speed, path positions and turning from the arguments alone, without stored state.
 */
#include "game/battle/enemy_motion.h"

#include <algorithm>
#include <cmath>

namespace game::enemy_motion {

float EffectiveSpeed(float speed, float slowPercent, float shrinkPercent) {
  // Slow 60 and shrink 50 add up to 110 and count as 90, so a speed of 2 becomes 0.2.
  const float slowed = std::clamp(slowPercent + shrinkPercent, 0.0f, kMaximumSlowPercent);
  return speed * (1.0f - slowed / 100.0f);
}

PushBack WalkBack(const std::vector<engine::Vec2>& points, engine::Vec2 position, int index,
                  float distance) {
  engine::Vec2 at = position;
  int n = index;
  float left = distance;
  // From (4,3) heading for point 2, with points (0,0) and (4,0) behind, a distance of 5 uses 3 to
  // reach (4,0) and 2 more to end at (2,0), heading for point 1.
  while (n > 0) {
    const engine::Vec2 previous = points[static_cast<std::size_t>(n - 1)];
    const float h = engine::Distance(at, previous);
    if (left <= h) {
      const engine::Vec2 end = h > 0.0f ? at + (previous - at) * (left / h) : previous;
      return {end, n};
    }
    at = previous;
    left -= h;
    --n;
  }
  return {points.empty() ? position : points.front(), 0};
}

engine::Vec2 StepTowards(engine::Vec2 position, engine::Vec2 target, float maxDistance) {
  return StepTowards(position, target, maxDistance, engine::Distance(target, position));
}

float TurnTowards(float current, float wanted, float fraction) {
  // From 350 to 10 the difference is -340, which becomes +20. The result is not wrapped, so a full
  // turn returns 370.
  float difference = std::fmod(wanted - current, 360.0f);
  if (difference > 180.0f) difference -= 360.0f;
  if (difference < -180.0f) difference += 360.0f;
  return current + difference * std::clamp(fraction, 0.0f, 1.0f);
}

}  // namespace game::enemy_motion
