#pragma once

#include <cstdint>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

// An interface image: a sprite (or a plain colour when it has none) drawn over its rectangle.
// Simple stretches the sprite over the rectangle; Sliced keeps the border (in the sprite's SVG
// pixels, drawn at one reference pixel each) and stretches the middle; Filled shows the part
// given by the fill amount: a horizontal or vertical bar growing from its origin edge, or a
// full turn (Radial360) swept from its origin side. The engine's render Image is a picture in
// memory, hence this name.
class UiImage : public Graphic {
 public:
  enum class Type : std::uint8_t { Simple, Sliced, Filled };
  enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };
  // Horizontal fills use Left or Right, vertical fills Bottom or Top, radial fills any side
  // (the sweep starts at the middle of that side); an origin the method cannot use counts as
  // the method's first (Left, Bottom).
  enum class FillOrigin : std::uint8_t { Left, Right, Bottom, Top };
  // Border widths of a sliced sprite, in its SVG pixels.
  struct Border {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
  };

  Sprite sprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = sprite; }
  Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  // Simple and filled images keep the sprite's aspect, centred on the rectangle's pivot.
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
  Border border() const { return border_; }
  void SetBorder(Border border) { border_ = border; }

  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  FillOrigin fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
  // Radial fills only: sweep clockwise (the default) or counter-clockwise.
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  // 0..1 (clamped); only Filled images use it.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  // Sizes the rectangle to the sprite's SVG pixels.
  void SetNativeSize();

  void Populate(detail::UiGeometry& geometry) override;

 private:
  struct Area;
  void AddSliced(detail::UiGeometry& geometry, const Area& area, Color color);
  void AddFilled(detail::UiGeometry& geometry, const Area& area, Color color);
  void AddRadial(detail::UiGeometry& geometry, const Area& area, Color color);

  Sprite sprite_;
  Type type_ = Type::Simple;
  bool preserveAspect_ = false;
  Border border_;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  FillOrigin fillOrigin_ = FillOrigin::Left;
  bool fillClockwise_ = true;
  float fillAmount_ = 1.0f;
};

}  // namespace engine
