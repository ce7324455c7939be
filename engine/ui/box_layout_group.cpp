/*
 * Lines children up along one axis and aligns each across the other, with vertical_ choosing the
 * axes so rows and columns share the code. PreferredSize sums the children, gaps and padding;
 * Arrange calls it and takes the padding off again to get the block it aligns in the room. Child
 * sizes are read afresh on each call, and Place receives the resulting rectangles.
 */
#include "engine/ui/box_layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Vec2 BoxLayoutGroup::PreferredSize() {
  const auto& children = Children();
  float along = 0.0f;
  float across = 0.0f;
  for (const RectTransform* child : children) {
    const Vec2 size = child->size();
    along += vertical_ ? size.y : size.x;
    across = std::max(across, vertical_ ? size.x : size.y);
  }
  // Two children 30 and 50 long with spacing 10 take 90. The empty test keeps the unsigned size()
  // - 1 from wrapping.
  if (!children.empty()) along += spacing_ * static_cast<float>(children.size() - 1);
  const Padding pad = padding();
  const Vec2 inner = vertical_ ? Vec2{across, along} : Vec2{along, across};
  return {inner.x + pad.left + pad.right, inner.y + pad.top + pad.bottom};
}

void BoxLayoutGroup::Arrange() {
  auto* own = gameObject().GetComponent<RectTransform>();
  if (own == nullptr) return;
  const Padding pad = padding();
  const Vec2 full = own->size();
  const Vec2 room{full.x - pad.left - pad.right, full.y - pad.top - pad.bottom};
  const Vec2 preferred = PreferredSize();
  const Vec2 block{preferred.x - pad.left - pad.right, preferred.y - pad.top - pad.bottom};
  const float roomAcross = vertical_ ? room.x : room.y;
  float at = 0.0f;
  for (RectTransform* child : Children()) {
    Vec2 size = child->size();
    if (expandAcross_) (vertical_ ? size.x : size.y) = roomAcross;
    const float sizeAcross = vertical_ ? size.x : size.y;
    // The block aligns along the line; each child aligns across it on its own.
    const Vec2 blockOffset = AlignmentOffset(block, room);
    const Vec2 childOffset = AlignmentOffset(size, room);
    float x = pad.left;
    float y = pad.top;
    if (vertical_) {
      // Alignment across applies only with room to spare; otherwise the child starts at the
      // padding edge.
      x += roomAcross > sizeAcross ? childOffset.x : 0.0f;
      y += blockOffset.y + at;
      at += size.y + spacing();
    } else {
      x += blockOffset.x + at;
      y += roomAcross > sizeAcross ? childOffset.y : 0.0f;
      at += size.x + spacing();
    }
    Place(*child, x, y, size);
  }
}

}  // namespace engine
