#pragma once

#include <vector>

#include "engine/core/math.h"

namespace game::enemy_motion {

// Slow and shrink add up to at most this, in percent: an enemy never stops.
inline constexpr float kMaximumSlowPercent = 90.0f;

// Base speed reduced by slow plus shrink, their sum clamped to 0..90 %.
float EffectiveSpeed(float speed, float slowPercent, float shrinkPercent);

// Where a revive pushes an enemy: `distance` walked back along the path from `position`, which
// heads for point `index`. The walk stops at the first point (index 0) and drops the rest.
struct PushBack {
  engine::Vec2 position;
  int index = 0;
};
PushBack WalkBack(const std::vector<engine::Vec2>& points, engine::Vec2 position, int index,
                  float distance);

// Below this the direction to a point is taken as none.
inline constexpr float kNoDirection = 0.00001f;

// One step towards `target`, never past it, so a fast enemy lands on its point instead of
// circling it.
engine::Vec2 StepTowards(engine::Vec2 position, engine::Vec2 target, float maxDistance);
// The same step, for a walker that has measured `distance` from `position` to `target` already
// (`engine::Distance`, either way round): it spares a square root.
inline engine::Vec2 StepTowards(engine::Vec2 position, engine::Vec2 target, float maxDistance,
                                float distance) {
  if (distance <= kNoDirection) return position;
  if (distance <= maxDistance) return target;
  return position + (target - position) * (maxDistance / distance);
}

// z angle after turning `fraction` of the shorter way from `current` to `wanted` (degrees).
float TurnTowards(float current, float wanted, float fraction);

}  // namespace game::enemy_motion
