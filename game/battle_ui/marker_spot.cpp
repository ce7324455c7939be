#include "game/battle_ui/marker_spot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

namespace {

// Shorter vectors carry no usable direction (a pixel's rounding, a marker on its own target):
// they normalise to zero.
constexpr float kShortestDirection = 1e-5f;

engine::Vec2 Unit(engine::Vec2 v) {
  const float length = v.Length();
  return length > kShortestDirection ? v / length : engine::Vec2{};
}

// std::clamp needs lo <= hi; a marker larger than the screen still gets a defined place.
float ClampLowerWins(float value, float lo, float hi) {
  return std::max(lo, std::min(value, hi));
}

}  // namespace

MarkerSpot PlaceMarkerOnScreen(engine::Vec2 screenPoint, bool behindCamera, engine::Vec2 screenSize,
                               engine::Vec2 halfSize) {
  const engine::Vec2 centre = screenSize * 0.5f;
  engine::Vec2 q = screenPoint + Unit(centre - screenPoint) * kMarkerNudge;
  const float mx = halfSize.x + kMarkerEdgeMargin;
  const float my = halfSize.y + kMarkerEdgeMargin;
  if (behindCamera) {
    // A point behind the camera projects through the centre: the entrance lies the other way.
    q = {screenSize.x - q.x, screenSize.y - q.y};
  } else if (mx < q.x && q.x < screenSize.x - mx && my < q.y && q.y < screenSize.y - my) {
    return {q, false};
  }
  return {{ClampLowerWins(q.x, mx, screenSize.x - mx), ClampLowerWins(q.y, my, screenSize.y - my)},
          true};
}

std::optional<ArrowPose> TurnArrow(engine::Vec2 direction) {
  const engine::Vec2 v = Unit(direction);
  if (v.SquaredLength() <= 0.0001f) return std::nullopt;
  const float degrees = std::atan2(v.y, v.x) * 180.0f / std::numbers::pi_v<float> - 180.0f;
  return ArrowPose{degrees, v * kArrowDistance};
}

}  // namespace game
