#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/home/popup_motion.h"

namespace game {

// Offered instead of a start when a tower of the level lags behind the upgrades the level
// expects: play anyway, or go to the upgrade screen. It slides on real time.
class PopupSuggestUpgrade : public engine::Component {
 public:
  static constexpr float kShowSeconds = 0.3f;
  static constexpr float kHideSeconds = 0.2f;

  // Scene data.
  engine::Ref<engine::RectTransform> popup;
  engine::Ref<engine::Button> playButton;
  engine::Ref<engine::Button> goToUpgradeButton;
  engine::Vec2 mainPosition;

  void InitView();
  // Keeps the level and shows the popup.
  void SetData(std::string name, bool dungeon);
  void Show();
  void Hide();
  void OnPlayClick();
  void OnGoToUpgradeClick();

  bool shown() const { return motion_.shown(); }

 private:
  std::string nameLevel_;
  bool isDungeon_ = false;
  PopupMotion motion_;
};

}  // namespace game
