#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Clips everything below its object to the object's rectangle, in drawing and in hit tests
// (a scroll view's viewport). The clip is the rectangle's screen bounds, so a rotated mask
// clips to the box around it.
class RectMask : public Component {
 public:
  // The mask's rectangle in screen pixels.
  Rect ClipRect() const;
  // The overlap of this mask with an outer clip.
  Rect Combine(const std::optional<Rect>& outer) const;
};

}  // namespace engine
