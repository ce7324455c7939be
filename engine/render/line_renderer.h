#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

// Draws a polyline as a strip of quads: width and colour run from the start values to the end
// values along its length. With a texture, the texture repeats every `textureTileLength` world
// units along the line (0: stretched once over the whole line) and `textureOffset`, in
// repeats, slides it along: raise it each frame and the texture scrolls.
class LineRenderer : public Drawable {
 public:
  const std::vector<Vec3>& positions() const { return positions_; }
  void SetPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Grows with copies of the last point (or the origin) or shrinks from the end.
  void SetPositionCount(int count);
  // Out-of-range indices are ignored.
  void SetPosition(int index, Vec3 position);
  // Points in world space (default), else in the object's local space.
  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  float startWidth() const { return startWidth_; }
  float endWidth() const { return endWidth_; }
  void SetWidth(float width) { startWidth_ = endWidth_ = width; }
  void SetWidths(float start, float end) { startWidth_ = start, endWidth_ = end; }
  Color startColor() const { return startColor_; }
  Color endColor() const { return endColor_; }
  void SetColor(Color color) { startColor_ = endColor_ = color; }
  void SetColors(Color start, Color end) { startColor_ = start, endColor_ = end; }

  Sprite texture() const { return texture_; }
  void SetTexture(Sprite texture) { texture_ = texture; }
  float textureTileLength() const { return textureTileLength_; }
  void SetTextureTileLength(float length) { textureTileLength_ = length > 0.0f ? length : 0.0f; }
  float textureOffset() const { return textureOffset_; }
  void SetTextureOffset(float offset) { textureOffset_ = offset; }

  void Submit(DrawList& list) override;

 private:
  std::vector<Vec3> positions_;
  std::vector<Vec2> points_;  // this frame's world points, kept to avoid allocating
  bool useWorldSpace_ = true;
  bool loop_ = false;
  float startWidth_ = 0.1f;
  float endWidth_ = 0.1f;
  Color startColor_ = Color::White();
  Color endColor_ = Color::White();
  Sprite texture_;
  float textureTileLength_ = 0.0f;
  float textureOffset_ = 0.0f;
};

}  // namespace engine
