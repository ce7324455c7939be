/*
 * Slides a panel between its resting place and a point below the screen, switching the popup's
 * object on before the way in and off after the way out. Show and Hide each kill the panel's
 * running slide before starting their own, so one slide at a time moves it. The shown flag changes
 * at the call, not when the slide ends.
 */
#include "game/home/popup_motion.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_tween.h"

namespace game {

float PopupMotion::ScreenHeight(const engine::RectTransform& rect) {
  const engine::RectTransform* root = &rect;
  // Climbs to the topmost rect, the one without a parent rect; a rect that has none is measured
  // itself.
  while (engine::RectTransform* parent = root->parentRect())
    root = parent;
  return root->rect().height;
}

engine::Vec2 PopupMotion::BelowScreen(const engine::RectTransform& panel, engine::Vec2 rest) {
  // The resting y plays no part: on a canvas 1080 high, a panel resting at (40, 100) waits at (40,
  // -1080).
  return {rest.x, -ScreenHeight(panel)};
}

engine::Tween PopupMotion::Show(engine::GameObject& popup, engine::RectTransform* panel,
                                engine::Vec2 rest, float seconds, Clock clock) {
  shown_ = true;
  popup.SetActive(true);
  if (panel == nullptr) return {};
  engine::TweenManager& tweens = popup.world().tweens();
  // A panel still sliding comes back from where it is; a resting one starts below the screen.
  if (tweens.Kill(*panel) == 0) panel->SetAnchoredPosition(BelowScreen(*panel, rest));
  engine::Tween slide = engine::TweenAnchoredPosition(tweens, *panel, rest, seconds);
  slide.SetUnscaled(clock == Clock::Real);
  return slide;
}

void PopupMotion::Hide(engine::GameObject& popup, engine::RectTransform* panel, engine::Vec2 rest,
                       float seconds, Clock clock, std::function<void()> onHidden) {
  // Turns false as the slide-out begins, while the object is still active.
  shown_ = false;
  if (panel == nullptr) {
    popup.SetActive(false);
    // Without a panel, onHidden runs inside this call, before Hide returns.
    if (onHidden) onHidden();
    return;
  }
  engine::TweenManager& tweens = popup.world().tweens();
  // Stops a slide-in where it is, and the way down starts from there. Killing an earlier slide-out
  // also drops that one's onHidden.
  tweens.Kill(*panel);
  engine::Tween slide =
      engine::TweenAnchoredPosition(tweens, *panel, BelowScreen(*panel, rest), seconds);
  slide.SetUnscaled(clock == Clock::Real);
  engine::Ref<engine::GameObject> target(&popup);
  // A show kills the slide, so this never runs for a popup shown again.
  slide.OnComplete([target, onHidden = std::move(onHidden)] {
    engine::GameObject* object = target.get();
    // If the popup was destroyed during the slide, onHidden is not run either.
    if (object == nullptr) return;
    object->SetActive(false);
    if (onHidden) onHidden();
  });
}

}  // namespace game
