/*
 * Collects one graphic's triangles in screen space. BeginGraphic must come first: it stores the
 * transform, alpha and clip that the other methods read, resets the texture and discards triangles
 * not yet flushed. AddQuad feeds AddPolygon, which transforms, fades, clips and appends; Flush
 * hands the batch to the draw list.
 */
#include "engine/ui/ui_geometry.h"

#include <algorithm>

#include "engine/core/transform.h"

namespace engine::detail {

namespace {

// Blending uv and colour along with position keeps the texture and gradients in place on a cut
// edge.
DrawVertex Between(const DrawVertex& a, const DrawVertex& b, float t) {
  return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

// Signed distance inside a clip edge: 0 left, 1 bottom, 2 right, 3 top.
float Inside(const Rect& clip, int edge, Vec2 p) {
  switch (edge) {
    case 0:
      return p.x - clip.x;
    case 1:
      return p.y - clip.y;
    case 2:
      return clip.x + clip.width - p.x;
    default:
      return clip.y + clip.height - p.y;
  }
}

}  // namespace

void UiGeometry::BeginGraphic(const Transform& transform, float alpha,
                              const std::optional<Rect>& clip) {
  origin_ = transform.TransformPoint({}).xy();
  // Images of the unit axes, so a corner costs two scaled additions and rotation and scale are
  // included.
  axisX_ = transform.TransformPoint({1.0f, 0.0f}).xy() - origin_;
  axisY_ = transform.TransformPoint({0.0f, 1.0f}).xy() - origin_;
  alpha_ = alpha;
  clip_ = clip;
  texture_ = {};
  vertices_.clear();
  indices_.clear();
}

void UiGeometry::ClipAgainst(int edge) {
  // One Sutherland-Hodgman pass: a convex polygon stays convex.
  scratch_.clear();
  const std::size_t count = polygon_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const DrawVertex& a = polygon_[i];
    const DrawVertex& b = polygon_[(i + 1) % count];
    const float da = Inside(*clip_, edge, a.position);
    const float db = Inside(*clip_, edge, b.position);
    if (da >= 0.0f) scratch_.push_back(a);
    // The signs differ, so the divisor is never zero. With a left clip edge at 10, a at x 13 and b
    // at 9 give 3 and -1, so t is 0.75 and the new corner lands on 10.
    if ((da >= 0.0f) != (db >= 0.0f)) scratch_.push_back(Between(a, b, da / (da - db)));
  }
  polygon_.swap(scratch_);
}

// The corners must form a convex polygon in order, as both the clipping and the triangle fan rely
// on it.
void UiGeometry::AddPolygon(std::span<const DrawVertex> corners) {
  if (corners.size() < 3) return;
  polygon_.clear();
  for (const DrawVertex& corner : corners) {
    DrawVertex& v = polygon_.emplace_back(corner);
    v.position = origin_ + axisX_ * corner.position.x + axisY_ * corner.position.y;
    v.color.a *= alpha_;
  }
  if (clip_) {
    for (int edge = 0; edge < 4 && polygon_.size() >= 3; ++edge)
      ClipAgainst(edge);
    if (polygon_.size() < 3) return;
  }
  const int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), polygon_.begin(), polygon_.end());
  // Fan around the first corner: five corners give 0-1-2, 0-2-3 and 0-3-4, each shifted by base
  // past earlier polygons.
  for (int i = 1; i + 1 < static_cast<int>(polygon_.size()); ++i) {
    indices_.push_back(base);
    indices_.push_back(base + i);
    indices_.push_back(base + i + 1);
  }
}

// Compares bounding boxes, so a rotated area may count as visible while out of sight, but an area
// that shows is not reported hidden.
bool UiGeometry::Hidden(const Rect& area) const {
  Vec2 low = origin_ + axisX_ * area.x + axisY_ * area.y;
  Vec2 high = low;
  for (const Vec2 corner :
       {Vec2{area.x + area.width, area.y}, Vec2{area.x + area.width, area.y + area.height},
        Vec2{area.x, area.y + area.height}}) {
    const Vec2 at = origin_ + axisX_ * corner.x + axisY_ * corner.y;
    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
  }
  Rect shown{0.0f, 0.0f, screen_.x, screen_.y};
  if (clip_) {
    const float left = std::max(shown.x, clip_->x);
    const float bottom = std::max(shown.y, clip_->y);
    const float right = std::min(shown.x + shown.width, clip_->x + clip_->width);
    const float top = std::min(shown.y + shown.height, clip_->y + clip_->height);
    shown = {left, bottom, right - left, top - bottom};
  }
  return high.x < shown.x || high.y < shown.y || low.x > shown.x + shown.width ||
         low.y > shown.y + shown.height;
}

void UiGeometry::AddQuad(const Rect& area, float u0, float v0, float u1, float v1, Color color) {
  if (area.width <= 0.0f || area.height <= 0.0f) return;
  // v0 goes with the top edge and v1 with the bottom one, as y grows upwards here.
  const DrawVertex corners[4] = {
      {{area.x, area.y}, {u0, v1}, color},
      {{area.x + area.width, area.y}, {u1, v1}, color},
      {{area.x + area.width, area.y + area.height}, {u1, v0}, color},
      {{area.x, area.y + area.height}, {u0, v0}, color},
  };
  AddPolygon(corners);
}

// Transform, alpha, clip and texture stay set, so more geometry of the same graphic can follow.
void UiGeometry::Flush(DrawList& list) {
  if (!indices_.empty()) list.AddMesh(texture_, vertices_, indices_);
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine::detail
