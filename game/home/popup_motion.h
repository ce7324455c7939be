#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

// How the home's popups come and go: the panel slides up from below the screen to its resting
// place, and back down, after which the popup's object is deactivated. A show kills the panel's
// slides first, so a slide-out that has not ended never hides a popup shown again meanwhile.
// The resting place is the layout's; the popup keeps it and hands it in.
class PopupMotion {
 public:
  // The clock a popup slides on: game time, or real time for popups that must move while the
  // game is paused.
  enum class Clock : bool { Game, Real };

  // Activates `popup` and slides `panel` from below the screen (or from where a slide-out left
  // it) to `rest` in `seconds`, and returns the slide. Without a panel the popup is only
  // activated, and the slide returned is none.
  engine::Tween Show(engine::GameObject& popup, engine::RectTransform* panel, engine::Vec2 rest,
                     float seconds, Clock clock);
  // Slides `panel` down below the screen in `seconds`, then deactivates `popup` and runs
  // `onHidden` (unless the popup was shown again meanwhile). Without a panel the popup goes at
  // once.
  void Hide(engine::GameObject& popup, engine::RectTransform* panel, engine::Vec2 rest,
            float seconds, Clock clock, std::function<void()> onHidden = {});
  // Between a Show and the next Hide.
  bool shown() const { return shown_; }

  // The height of the screen in the units of `rect`'s parent: the root canvas's height.
  static float ScreenHeight(const engine::RectTransform& rect);
  // Where a panel waits below the screen: straight under its resting place.
  static engine::Vec2 BelowScreen(const engine::RectTransform& panel, engine::Vec2 rest);

 private:
  bool shown_ = false;
};

}  // namespace game
