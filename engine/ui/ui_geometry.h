#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_types.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class SpriteStore;
class Transform;

namespace detail {

// Collects one graphic's geometry while its canvas draws: convex polygons given in the
// graphic's local space, mapped to screen pixels, faded by the canvas groups above it and
// clipped to the masks above it, then handed to the draw list as one mesh. Its buffers live as
// long as the canvas, so a steady interface allocates nothing per frame.
class UiGeometry {
 public:
  // Starts a canvas's frame on a screen of `size` pixels.
  void Begin(const SpriteStore& sprites, Vec2 size) {
    sprites_ = &sprites;
    screen_ = size;
  }
  const SpriteStore& sprites() const { return *sprites_; }

  // Starts a graphic: its transform maps local points to the screen; alpha multiplies every
  // colour; clip (screen pixels) cuts what lies outside.
  void BeginGraphic(const Transform& transform, float alpha, const std::optional<Rect>& clip);
  // Texture of what follows (0: plain colour). A graphic uses one texture.
  void SetTexture(TextureId texture) { texture_ = texture; }
  // A convex polygon, corners in order (either winding), positions in local space.
  void AddPolygon(std::span<const DrawVertex> corners);
  // A local rectangle showing the texture area u0..u1 (left to right) and v0..v1 (top to
  // bottom, as images are stored).
  void AddQuad(const Rect& area, float u0, float v0, float u1, float v1, Color color);
  // Whether a local rectangle lies wholly off the screen or outside the clip: a graphic there
  // shows nothing, so it need not rasterise its sprite or lay out its text.
  bool Hidden(const Rect& area) const;
  // Sends what the graphic added to the list as one mesh.
  void Flush(DrawList& list);

  // Vertices and triangle corners of the current graphic so far (tests read the geometry).
  std::span<const DrawVertex> vertices() const { return vertices_; }
  std::span<const int> indices() const { return indices_; }

 private:
  void ClipAgainst(int edge);

  const SpriteStore* sprites_ = nullptr;
  Vec2 screen_;
  Vec2 origin_;
  Vec2 axisX_{1.0f, 0.0f};
  Vec2 axisY_{0.0f, 1.0f};
  float alpha_ = 1.0f;
  std::optional<Rect> clip_;
  TextureId texture_;
  std::vector<DrawVertex> vertices_;
  std::vector<int> indices_;
  std::vector<DrawVertex> polygon_;
  std::vector<DrawVertex> scratch_;
};

}  // namespace detail
}  // namespace engine
