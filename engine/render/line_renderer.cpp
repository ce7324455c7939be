/*
 * Turns a polyline into quads for the draw list, at least one for each segment that has length.
 * Submit first brings the points into world space, then measures the whole line, because width,
 * colour and a stretched texture all depend on how far along it a point lies. It then walks the
 * segments, cutting a textured one wherever the texture starts again.
 */
#include "engine/render/line_renderer.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_store.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  if (count < 0) count = 0;
  const Vec3 fill = positions_.empty() ? Vec3{} : positions_.back();
  positions_.resize(static_cast<std::size_t>(count), fill);
}

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index >= 0 && index < positionCount()) positions_[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::Submit(DrawList& list) {
  if (positions_.size() < 2) return;
  points_.clear();
  for (const Vec3& p : positions_) {
    points_.push_back(useWorldSpace_ ? p.xy() : transform().TransformPoint(p).xy());
  }
  // Repeating the first point makes the closing segment an ordinary one, counted in the total
  // length as well.
  if (loop_) points_.push_back(points_.front());

  float total = 0.0f;
  for (std::size_t i = 1; i < points_.size(); ++i)
    total += Distance(points_[i - 1], points_[i]);
  // When all points coincide there is nothing to draw, and the divisions by total below would
  // fail.
  if (total <= 0.0f) return;

  const SpriteStore& store = list.sprites();
  // A sprite that has no texture in the store falls back to the plain white region, so the line
  // still shows in its colours.
  const bool textured = static_cast<bool>(texture_) && store.region(texture_).texture;
  const SpriteStore::Region region = textured ? store.region(texture_) : store.white();
  if (!region.texture) return;
  // Texture repeats per world unit along the line.
  const float repeatsPerUnit = textureTileLength_ > 0.0f ? 1.0f / textureTileLength_ : 1.0f / total;

  float travelled = 0.0f;
  for (std::size_t i = 1; i < points_.size(); ++i) {
    const Vec2 a = points_[i - 1];
    const Vec2 b = points_[i];
    const float length = Distance(a, b);
    // Coincident neighbours have no direction to divide out.
    if (length <= 0.0f) continue;
    const Vec2 direction = (b - a) / length;
    const Vec2 normal{-direction.y, direction.x};
    // Each piece keeps its texture coordinates inside one repeat: SDL cannot wrap them.
    float from = 0.0f;
    // With a tile length of 2 and no offset, a first segment of length 5 gives pieces 0 to 2, 2 to
    // 4 and 4 to 5, the last using u from 0 to 0.5. Without a texture the segment is a single
    // piece.
    while (from < length) {
      float to = length;
      float uFrom = 0.0f;
      float uTo = 0.0f;
      if (textured) {
        const float repeat = (travelled + from) * repeatsPerUnit + textureOffset_;
        // Floor rather than truncation keeps negative offsets in range: -0.25 becomes 0.75.
        const float start = repeat - std::floor(repeat);
        const float untilWrap = (1.0f - start) / repeatsPerUnit;
        to = std::min(length, from + untilWrap);
        uFrom = start;
        uTo = start + (to - from) * repeatsPerUnit;
        // Guards against a piece of no length at a wrap made by rounding.
        if (to <= from) to = std::min(length, from + 1e-4f);
      }
      // Fractions are of the whole line, so neighbouring pieces agree on width and colour where
      // they meet.
      const float tFrom = (travelled + from) / total;
      const float tTo = (travelled + to) / total;
      const float halfFrom = Lerp(startWidth_, endWidth_, tFrom) * 0.5f;
      const float halfTo = Lerp(startWidth_, endWidth_, tTo) * 0.5f;
      const Color colourFrom = Lerp(startColor_, endColor_, tFrom);
      const Color colourTo = Lerp(startColor_, endColor_, tTo);
      const Vec2 p0 = a + direction * from;
      const Vec2 p1 = a + direction * to;
      const float u0 = Lerp(region.u0, region.u1, uFrom);
      const float u1 = Lerp(region.u0, region.u1, uTo);
      list.AddQuad(region.texture, {{
                                       {p0 - normal * halfFrom, {u0, region.v1}, colourFrom},
                                       {p1 - normal * halfTo, {u1, region.v1}, colourTo},
                                       {p1 + normal * halfTo, {u1, region.v0}, colourTo},
                                       {p0 + normal * halfFrom, {u0, region.v0}, colourFrom},
                                   }});
      from = to;
    }
    travelled += length;
  }
}

}  // namespace engine
