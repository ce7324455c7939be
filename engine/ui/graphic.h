#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class RectTransform;

namespace detail {
class UiGeometry;
}

// Base of what an interface element shows: images and labels. Its canvas draws it in
// hierarchy order (a later sibling over an earlier one, children over their parent); one
// graphic per object. The colour shown is color x tint (the tint belongs to the selectable
// driving it) x the alpha of the canvas groups above.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  // Set by buttons and other selectables for their pressed and disabled looks.
  Color tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  // Whether the graphic catches the pointer; transparent graphics catch it too.
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  // The object's rectangle (added when missing).
  RectTransform& rectTransform();
  const RectTransform& rectTransform() const;

  // Adds this frame's geometry in local space; the canvas maps, fades and clips it.
  virtual void Populate(detail::UiGeometry& geometry) = 0;
  // Whether a local point hits the graphic: inside its rectangle by default.
  virtual bool Raycast(Vec2 localPoint) const;

 protected:
  Color shownColor() const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
  }

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
  mutable Ref<RectTransform> rect_;
};

}  // namespace engine
