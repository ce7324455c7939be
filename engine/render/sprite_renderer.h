#pragma once

#include "engine/core/math.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace engine {

// Draws one sprite at its object's transform: the sprite's world size times the object's
// scale, turned by its rotation, placed so that the pivot sits on the object's position.
class SpriteRenderer : public Drawable {
 public:
  Sprite sprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = sprite; }
  // Multiplies the sprite's pixels; alpha fades it.
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }
  // Point of the sprite on the object's position: (0, 0) bottom-left, (1, 1) top-right.
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot) { pivot_ = pivot; }
  Material& material() { return material_; }
  const Material& material() const { return material_; }

  void Submit(DrawList& list) override;

 private:
  Sprite sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
  Vec2 pivot_{0.5f, 0.5f};
  Material material_;
};

}  // namespace engine
