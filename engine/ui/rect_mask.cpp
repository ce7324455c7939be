/*
 * Gives the rectangle's screen bounds and narrows them by an enclosing clip.
 */
#include "engine/ui/rect_mask.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

Rect RectMask::ClipRect() const {
  return RectTransform::Of(gameObject()).WorldBounds();
}

Rect RectMask::Combine(const std::optional<Rect>& outer) const {
  const Rect own = ClipRect();
  if (!outer) return own;
  const float x0 = std::max(own.x, outer->x);
  const float y0 = std::max(own.y, outer->y);
  const float x1 = std::min(own.x + own.width, outer->x + outer->width);
  const float y1 = std::min(own.y + own.height, outer->y + outer->height);
  // Masks that do not overlap give an empty clip, not a negative one: 0 to 100 against 150 to 200
  // has width 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace engine
