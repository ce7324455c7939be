#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_tween.h"

namespace engine {
class Transform;
}

namespace game {

// The screen's size in screen pixels, as the outermost canvas above `element` spans it (the
// reference resolution where no canvas is found).
engine::Vec2 ScreenSizeAbove(const engine::Transform& element);

// The anchored position that puts `panel` at minus the screen height (its pivot that far below
// the screen's bottom edge), at the x of `rest`, its resting anchored position, wherever its
// slide has taken it now.
engine::Vec2 BelowScreen(const engine::RectTransform& panel, engine::Vec2 rest);

// Slides a battle popup's panel to `to` over `seconds` of real time, so popups work while the
// battle is paused. A slide started while another runs takes over. With `deactivateAtEnd` the
// popup's object goes when the slide ends, unless the popup was shown again meanwhile (its
// `shown()` reads true): a show during the slide-out must not be hidden by the old slide.
// Without a panel there is nothing to watch, so the popup goes at once.
template <class Popup>
void SlidePopup(Popup& popup, engine::RectTransform* panel, engine::Vec2 to, float seconds,
                bool deactivateAtEnd) {
  if (panel == nullptr) {
    if (deactivateAtEnd) popup.gameObject().SetActive(false);
    return;
  }
  engine::TweenManager& tweens = popup.world().tweens();
  tweens.Kill(*panel);
  engine::Tween tween = engine::TweenAnchoredPosition(tweens, *panel, to, seconds);
  tween.SetUnscaled();
  if (!deactivateAtEnd) return;
  engine::Ref<Popup> self(&popup);
  tween.OnComplete([self] {
    if (Popup* view = self.get(); view != nullptr && !view->shown()) {
      view->gameObject().SetActive(false);
    }
  });
}

}  // namespace game
