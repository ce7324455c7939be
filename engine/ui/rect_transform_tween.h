#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Moves `rect`'s anchored position to `to` over `seconds` of scaled time (call SetUnscaled on
// the result for real time). The start is read when the tween first runs; the tween belongs to
// `rect`, so killing the rect's tweens stops it, and it does nothing once the rect is gone.
Tween TweenAnchoredPosition(TweenManager& tweens, RectTransform& rect, Vec2 to, float seconds);

}  // namespace engine
