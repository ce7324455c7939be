#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class RectTransform;

// Where a block of children sits in a layout group's rectangle when it is smaller.
enum class LayoutAlignment : std::uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// Base of the layout groups: places the active children of its object (in sibling order)
// inside its rectangle less the padding. Groups arrange their children in their LateUpdate,
// so the frame's changes show when it is drawn; a screen that needs the positions at once (to
// scroll to a row it just added) calls LayoutRebuilder::ForceRebuildLayoutImmediate.
// Children are anchored at the group's top-left corner; their pivots are kept.
class LayoutGroup : public Component {
 public:
  struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
  };

  Padding padding() const { return padding_; }
  void SetPadding(Padding padding) { padding_ = padding; }
  LayoutAlignment childAlignment() const { return alignment_; }
  void SetChildAlignment(LayoutAlignment alignment) { alignment_ = alignment; }

  // The size the children need (reference pixels), padding included.
  virtual Vec2 PreferredSize() = 0;
  // Places (and, if the group controls their size, sizes) the children now.
  virtual void Arrange() = 0;

 protected:
  void LateUpdate() override { Arrange(); }
  // The children that take part: active, with a rectangle.
  const std::vector<RectTransform*>& Children();
  // Puts a child's top-left corner at (x, y) measured right and down from the group's
  // top-left corner, with the given size.
  void Place(RectTransform& child, float x, float y, Vec2 size);
  // Offset of a block of `size` inside `room` for the alignment (x right, y down).
  Vec2 AlignmentOffset(Vec2 size, Vec2 room) const;

 private:
  Padding padding_;
  LayoutAlignment alignment_ = LayoutAlignment::UpperLeft;
  std::vector<RectTransform*> children_;
};

}  // namespace engine
