#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/config_types.h"
#include "game/data/config/enumerations.h"
#include "game/home/popup_motion.h"

namespace game {

// The deck tab's small popup over one ability: its equip face (for a card outside the deck,
// with the no-free-slot notice) or its remove face (for a slot of the deck). It slides in and
// out on real time.
class PopupDeckUI : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.3f;
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseSeconds = 0.5f;

  // Scene data.
  engine::Ref<engine::RectTransform> panel;  // what slides; the popup's own object holds it
  engine::Ref<engine::UiImage> icon;
  engine::Ref<engine::GameObject> parentEquip;
  engine::Ref<engine::GameObject> parentRemove;
  engine::Ref<engine::Button> equipButton;
  engine::Ref<engine::Button> removeButton;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::GameObject> errorSlot;  // the no-free-slot notice

  void InitView();
  void SetData(const SpriteId& sprite, AbilityType abilityType);
  void ShowEquip();
  void ShowRemove();
  void Show();
  void Hide();
  void OnEquipClick();
  void OnRemoveClick();
  // Shows the notice with a pulse; it stays until the equip face opens again.
  void ShowErrorSlot();

  AbilityType abilityType() const { return abilityType_; }
  bool shown() const { return motion_.shown(); }

 private:
  engine::Vec2 mainPosition_;
  bool positionRecorded_ = false;
  AbilityType abilityType_ = AbilityType::None;
  PopupMotion motion_;
};

}  // namespace game
