/*
 * Turns a sprite, its tint and its object's transform into one textured quad in the draw list, or
 * into nothing when there is no sprite, texture or visible alpha.
 */
#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_store.h"

namespace engine {

void SpriteRenderer::Submit(DrawList& list) {
  if (!sprite_) return;
  const SpriteStore& store = list.sprites();
  // While the store defers rasters, this call also queues a waiting sprite and returns no texture;
  // RenderSystem then submits again, and that pass adds the quad.
  const SpriteStore::Region region = store.region(sprite_);
  if (!region.texture) return;
  const Vec2 size = store.size(sprite_);
  const Color shown = material_.Apply(color_);
  if (shown.a <= 0.0f) return;

  // The object's 2D affine map: origin and the images of the local unit axes.
  const Transform& t = transform();
  Vec2 origin;
  Vec2 axisX;
  Vec2 axisY;
  // Without a parent, local values are already world values, so one sine and cosine suffice: 90
  // degrees with scale (2, 3) gives axisX (0, 2) and axisY (-3, 0), up to rounding.
  if (t.parent() == nullptr) {
    const float radians = t.localRotation() * kDegreesToRadians;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    const Vec3 scale = t.localScale();
    origin = t.localPosition().xy();
    axisX = Vec2{cs, sn} * scale.x;
    axisY = Vec2{-sn, cs} * scale.y;
  } else {
    origin = t.TransformPoint({}).xy();
    // Subtracting the origin removes the translation, leaving a pure direction with the parents'
    // rotation and scale.
    axisX = t.TransformPoint({1.0f, 0.0f}).xy() - origin;
    axisY = t.TransformPoint({0.0f, 1.0f}).xy() - origin;
  }
  // Size 2x1 with pivot (0.5, 0) spans x -1 to 1 and y 0 to 1.
  const float left = -pivot_.x * size.x;
  const float right = (1.0f - pivot_.x) * size.x;
  const float bottom = -pivot_.y * size.y;
  const float top = (1.0f - pivot_.y) * size.y;
  auto at = [&](float x, float y) { return origin + axisX * x + axisY * y; };

  // Atlas rows run top to bottom, so the sprite's top edge is v0.
  const float u0 = flipX_ ? region.u1 : region.u0;
  const float u1 = flipX_ ? region.u0 : region.u1;
  // Flips swap texture coordinates, not corners, so an off-centre pivot leaves the outline in
  // place.
  const float vTop = flipY_ ? region.v1 : region.v0;
  const float vBottom = flipY_ ? region.v0 : region.v1;
  list.AddQuad(region.texture, {{
                                   {at(left, bottom), {u0, vBottom}, shown},
                                   {at(right, bottom), {u1, vBottom}, shown},
                                   {at(right, top), {u1, vTop}, shown},
                                   {at(left, top), {u0, vTop}, shown},
                               }});
}

}  // namespace engine
