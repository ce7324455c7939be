/*
 * Both callbacks hold a Ref instead of the plain reference and test it at each call, because the
 * rectangle can be destroyed mid-tween.
 */
#include "engine/ui/rect_transform_tween.h"

#include "engine/core/ref.h"

namespace engine {

Tween TweenAnchoredPosition(TweenManager& tweens, RectTransform& rect, Vec2 to, float seconds) {
  Ref<RectTransform> handle(&rect);
  return tweens.To<Vec2>(
      handle, [handle] { return handle ? handle->anchoredPosition() : Vec2{}; },
      [handle](Vec2 v) {
        if (handle) handle->SetAnchoredPosition(v);
      },
      to, seconds);
}

}  // namespace engine
