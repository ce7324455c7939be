/*
 * Shared steps for concrete groups: collect the children, offset the block, place each child.
 * Children refills one member list on each call, so a reference from an earlier call shows the new
 * contents.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace engine {

const std::vector<RectTransform*>& LayoutGroup::Children() {
  children_.clear();
  for (Transform* child : transform().children()) {
    GameObject& object = child->gameObject();
    if (!object.activeSelf()) continue;
    if (auto* rect = object.GetComponent<RectTransform>()) children_.push_back(rect);
  }
  return children_;
}

void LayoutGroup::Place(RectTransform& child, float x, float y, Vec2 size) {
  child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  child.SetSizeDelta(size);
  const Vec2 pivot = child.pivot();
  // Converts a top-left corner to the pivot's position, with y turned upward: a 100 x 40 child
  // with a centred pivot at (10, 20) gets (60, -40).
  child.SetAnchoredPosition({x + pivot.x * size.x, -y - (1.0f - pivot.y) * size.y});
}

Vec2 LayoutGroup::AlignmentOffset(Vec2 size, Vec2 room) const {
  const int index = static_cast<int>(alignment_);
  const float column = static_cast<float>(index % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
  const float row = static_cast<float>(index / 3) * 0.5f;     // 0 upper, 0.5 middle, 1 lower
  return {(room.x - size.x) * column, (room.y - size.y) * row};
}

}  // namespace engine
