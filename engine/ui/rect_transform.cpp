/*
 * Derives a rectangle from its anchors, pivot and size delta, and stores its place only as the
 * transform's local position. The anchored position is computed from that on demand, relative to a
 * reference point that depends on the parent's rectangle. Changing a size, anchor or pivot
 * therefore moves reference points, and Reshape rewrites local positions to compensate. Sizes are
 * not cached: rect() asks the parent, which asks its own, up the chain.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// Stops at a child without a rectangle. An element below such a child has no parent rectangle, so
// its reference point stays at zero and needs no correction.
void CollectAnchored(RectTransform& element, std::vector<std::pair<RectTransform*, Vec2>>& out) {
  out.emplace_back(&element, element.anchoredPosition());
  for (Transform* child : element.transform().children()) {
    if (auto* rect = child->gameObject().GetComponent<RectTransform>()) CollectAnchored(*rect, out);
  }
}

}  // namespace

RectTransform& RectTransform::Create(World& world, std::string name, RectTransform* parent) {
  GameObject& object =
      world.CreateObject(std::move(name), parent != nullptr ? &parent->gameObject() : nullptr);
  RectTransform& rect = object.AddComponent<RectTransform>();
  // Moves the new element onto its anchor point; its local position would otherwise be kept
  // whatever the parent's rectangle is.
  rect.SetAnchoredPosition({});
  return rect;
}

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
  return object.AddComponent<RectTransform>();
}

// Anchored positions are read before the change and written back after it, because the change
// alters what they are measured from. If a parent with a centred pivot grows from 100 to 200 wide,
// the reference of a child anchored at its right edge moves from 50 to 100, so a child at anchored
// x -10 goes from local 40 to 90.
template <class Change>
void RectTransform::Reshape(Change change) {
  // Layout changes are rare next to drawing, so a short-lived list is cheaper than caching.
  std::vector<std::pair<RectTransform*, Vec2>> kept;
  CollectAnchored(*this, kept);
  change();
  for (const auto& [element, anchored] : kept)
    element->SetAnchoredPosition(anchored);
}

void RectTransform::SetAnchorsNow(Vec2 min, Vec2 max, Vec2 pivot) {
  Reshape([&] {
    anchorMin_ = min;
    anchorMax_ = max;
    pivot_ = pivot;
  });
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
  SetAnchorsNow(anchor, anchorMax_, pivot_);
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
  SetAnchorsNow(anchorMin_, anchor, pivot_);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  SetAnchorsNow(min, max, pivot_);
}

void RectTransform::SetPivot(Vec2 pivot) {
  SetAnchorsNow(anchorMin_, anchorMax_, pivot);
}

void RectTransform::SetSizeDelta(Vec2 size) {
  // Layout groups set sizes every LateUpdate, so an unchanged size skips the walk over the branch.
  if (size == sizeDelta_) return;
  Reshape([&] { sizeDelta_ = size; });
}

void RectTransform::SetSize(Vec2 size) {
  const Vec2 current = rect().size();
  // The size delta is added to the anchors' span, so only the difference is applied: stretched
  // over a 300 wide parent with delta -20, the width is 280, and asking for 200 makes the delta
  // -100.
  SetSizeDelta(sizeDelta_ + (size - current));
}

void RectTransform::StretchToParent() {
  Reshape([&] {
    anchorMin_ = {0.0f, 0.0f};
    anchorMax_ = {1.0f, 1.0f};
    pivot_ = {0.5f, 0.5f};
    sizeDelta_ = {};
  });
  // Reshape has just restored the old anchored position, so it is cleared afterwards to make the
  // rectangle cover the parent's exactly.
  SetAnchoredPosition({});
}

RectTransform* RectTransform::parentRect() const {
  Transform* parent = transform().parent();
  return parent != nullptr ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::AnchorReference() const {
  const RectTransform* parent = parentRect();
  // Without a parent rectangle, the anchored position equals the local position.
  if (parent == nullptr) return {};
  const Rect area = parent->rect();
  // When the anchors are apart, the pivot picks the point between them: 0.2 and 0.6 with pivot 0.5
  // give 0.4.
  const Vec2 anchor{Lerp(anchorMin_.x, anchorMax_.x, pivot_.x),
                    Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
  return {area.x + area.width * anchor.x, area.y + area.height * anchor.y};
}

Vec2 RectTransform::anchoredPosition() const {
  return transform().localPosition().xy() - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  const Vec2 local = AnchorReference() + position;
  const Vec3 current = transform().localPosition();
  transform().SetLocalPosition({local.x, local.y, current.z});
}

Rect RectTransform::rect() const {
  Vec2 size = sizeDelta_;
  if (const RectTransform* parent = parentRect()) {
    const Vec2 parentSize = parent->rect().size();
    size.x += parentSize.x * (anchorMax_.x - anchorMin_.x);
    size.y += parentSize.y * (anchorMax_.y - anchorMin_.y);
  }
  // The origin is the pivot, so a centred pivot on a 100 x 40 element gives x -50 and y -20.
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
  const Rect r = rect();
  const Transform& t = transform();
  // Runs from the local bottom-left corner to bottom-right, top-right and top-left.
  return {t.TransformPoint({r.x, r.y}).xy(), t.TransformPoint({r.x + r.width, r.y}).xy(),
          t.TransformPoint({r.x + r.width, r.y + r.height}).xy(),
          t.TransformPoint({r.x, r.y + r.height}).xy()};
}

Rect RectTransform::WorldBounds() const {
  const auto corners = GetWorldCorners();
  Vec2 lo = corners[0];
  Vec2 hi = corners[0];
  // Rotation or a negative scale can put any corner at an extreme, so all four are compared.
  for (const Vec2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const {
  const Vec3 scale = transform().lossyScale();
  // A zero scale cannot be inverted. `local` is then left untouched, and ContainsScreenPoint
  // reports a miss without reading it.
  if (scale.x == 0.0f || scale.y == 0.0f) return false;
  // Overlay canvases put world space on screen pixels, so the screen point is a world point.
  local = transform().InverseTransformPoint(screen).xy();
  return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  Vec2 local;
  return ScreenPointToLocalPoint(screen, local) && rect().Contains(local);
}

}  // namespace engine
