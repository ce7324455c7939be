/*
 * Finds the object's rectangle on first use, adding one if it is missing, and keeps a reference so
 * that later calls and the default hit test skip the lookup.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform& Graphic::rectTransform() {
  if (RectTransform* rect = rect_.get()) return *rect;
  RectTransform& rect = RectTransform::Of(gameObject());
  rect_ = &rect;
  return rect;
}

const RectTransform& Graphic::rectTransform() const {
  return const_cast<Graphic*>(this)->rectTransform();
}

bool Graphic::Raycast(Vec2 localPoint) const {
  return rectTransform().rect().Contains(localPoint);
}

}  // namespace engine
