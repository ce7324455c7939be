#pragma once

#include <optional>

#include "engine/core/math.h"

namespace game {

// Where a next-wave marker sits on the screen, in screen pixels (origin bottom-left).
struct MarkerSpot {
  engine::Vec2 position;
  // Clamped to the screen's edge (the road entrance is off screen or behind the camera).
  bool onEdge = false;
};

// The marker's arrow, relative to the marker: its z rotation (degrees) and its local offset.
struct ArrowPose {
  float degrees = 0.0f;
  engine::Vec2 offset;
};

// Places a marker for a road entrance seen at `screenPoint`. The marker stands a few pixels
// from the entrance towards the screen's centre while that stays strictly inside the screen
// less a margin of `halfSize` plus kMarkerEdgeMargin; otherwise (also for a point behind the
// camera, mirrored through the screen first) it is clamped into that inner rectangle, and
// where the rectangle is empty along an axis its lower bound wins.
MarkerSpot PlaceMarkerOnScreen(engine::Vec2 screenPoint, bool behindCamera, engine::Vec2 screenSize,
                               engine::Vec2 halfSize);

// Turns an arrow drawn pointing along -x so that it points along `direction` and stands
// kArrowDistance from the marker's centre that way; none when the direction is too short to
// have one (the arrow keeps its pose).
std::optional<ArrowPose> TurnArrow(engine::Vec2 direction);

// Pixels the marker keeps from the entrance, towards the centre, so it does not hide the road.
inline constexpr float kMarkerNudge = 10.0f;
// Pixels between the screen's edge and a clamped marker's rectangle.
inline constexpr float kMarkerEdgeMargin = 50.0f;
// Reference pixels from the marker's centre to its arrow.
inline constexpr float kArrowDistance = 80.0f;

}  // namespace game
