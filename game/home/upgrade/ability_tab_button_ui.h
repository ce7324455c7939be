#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/config_types.h"
#include "game/data/config/enumerations.h"

namespace game {

// One taken ability on the ability tab's strip: its icon and energy cost, a glow while it is
// selected, and a badge while one of its upgrades (not a kind's last step) is affordable.
class AbilityTabButtonUI : public engine::Component {
 public:
  static constexpr float kSelectSeconds = 0.3f;
  static constexpr float kSelectedScale = 1.05f;

  // Scene data.
  engine::Ref<engine::UiImage> abilityIcon;
  engine::Ref<engine::Button> abilityButton;
  engine::Ref<engine::GameObject> glow;
  engine::Ref<engine::Label> energyText;
  engine::Ref<engine::GameObject> badge;

  void InitView();
  void SetData(const SpriteId& sprite, AbilityType abilityType, int energy);
  void CheckAndShowBadge();
  void OnClick();
  void Selected();
  void UnSelected();

  AbilityType abilityType() const { return abilityType_; }
  bool badgeShown() const;

 private:
  void ScaleTo(float scale);

  AbilityType abilityType_ = AbilityType::None;
};

}  // namespace game
