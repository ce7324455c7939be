#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class GameObject;

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges included, so adjacent rectangles both claim a point on their shared edge.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr bool operator==(const Rect&) const = default;
};

// The rectangle of an interface element, laid out in its parent's rectangle. The corners of
// the anchor box are fractions of the parent's rectangle (anchorMin, anchorMax); the element's
// size is the anchor box's size plus sizeDelta; its pivot (fractions of its own rectangle) sits
// anchoredPosition away from the anchor box's point at the same fractions. Position, z rotation
// and scale remain the object's Transform, which stays the one source of truth: the anchored
// position is read from it, so world moves and local moves of an element stay meaningful.
// Units are the canvas's reference pixels.
class RectTransform : public Component {
 public:
  // A new object with a rectangle, under `parent` (a root when null), its pivot on its
  // anchor point (anchored position 0, 0).
  static RectTransform& Create(World& world, std::string name, RectTransform* parent = nullptr);
  // The object's rectangle, added on the spot when the object has none.
  static RectTransform& Of(GameObject& object);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  // Keeps the anchored position (the element moves with its new anchors).
  void SetAnchorMin(Vec2 anchor);
  void SetAnchorMax(Vec2 anchor);
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 pivot() const { return pivot_; }
  // Keeps the anchored position, so the rectangle moves around the pivot.
  void SetPivot(Vec2 pivot);
  // The pivot's offset from its anchor point, in the parent's units.
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  // The size beyond the anchor box (the size itself when both anchors coincide).
  Vec2 sizeDelta() const { return sizeDelta_; }
  // Children keep their anchored positions; stretched children change size with it.
  void SetSizeDelta(Vec2 size);
  // Sets sizeDelta so that the rectangle has this size under the current anchors.
  void SetSize(Vec2 size);
  // Stretches over the whole parent (anchors 0..1, no size delta, centred).
  void StretchToParent();

  // The rectangle in the object's local space (the pivot at the origin).
  Rect rect() const;
  Vec2 size() const { return rect().size(); }
  // The parent's rectangle (none for a root: a zero rectangle at the origin).
  RectTransform* parentRect() const;

  // Corners in world space (screen pixels under a canvas), counter-clockwise from
  // bottom-left: bottom-left, bottom-right, top-right, top-left.
  std::array<Vec2, 4> GetWorldCorners() const;
  // Axis-aligned bounds of the world corners.
  Rect WorldBounds() const;
  // The screen point (pixels, origin bottom-left) in this rectangle's local space; false when
  // the transform is degenerate (a zero scale).
  bool ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const;
  bool ContainsScreenPoint(Vec2 screen) const;

 private:
  // The point of the parent's local space that the anchored position is measured from.
  Vec2 AnchorReference() const;
  // Runs a change of this rectangle's layout while keeping the anchored position of this
  // element and of every element below it.
  template <class Change>
  void Reshape(Change change);
  void SetAnchorsNow(Vec2 min, Vec2 max, Vec2 pivot);

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
