#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/enumerations.h"

namespace game {

// One deck ability on the ability bar: its icon, a radial overlay that empties as the cooldown
// runs, its energy cost (red while the energy held does not cover it) and a highlight while the
// ability is aimed. It takes presses once its cooldown is over and its cost is covered; a tap
// selects the ability for aiming, a second tap lets it go.
class AbilityButton : public engine::Component {
 public:
  // The selected button grows a little; the change takes 0.2 s of real time, so a selection
  // made while paused shows.
  static constexpr float kSelectedScale = 1.1f;
  static constexpr float kScaleSeconds = 0.2f;
  static constexpr engine::Color kAffordable = engine::Color::White();
  static constexpr engine::Color kTooDear{1.0f, 0.0f, 0.0f, 1.0f};

  // Template data.
  engine::Ref<engine::Button> button;
  engine::Ref<engine::UiImage> image;
  engine::Ref<engine::UiImage> timerSlider;
  engine::Ref<engine::GameObject> highlight;
  engine::Ref<engine::Label> energyText;

  void InitView();
  // A new cooldown starts; `time` keeps what it had (0 on a new button).
  void SetData(AbilityType abilityType, std::string_view icon, float coolDown, int energy);
  void OnAbilityClick();
  void HideHighlight();
  // The ability was placed: its cooldown starts over.
  void Active();
  // Whether the energy held covers the cost.
  void SetActive(bool affordable);
  void SetTimeSlider(float time) { time_ = time; }
  // The press target, for the battle tutorial; the highlight goes first.
  engine::Button* GetButton();

  AbilityType abilityType() const { return abilityType_; }
  int Energy() const { return energy_; }
  float GetTime() const { return time_; }
  float coolDown() const { return coolDown_; }
  bool isTimerActive() const { return isTimerActive_; }
  bool isActive() const { return isActive_; }
  bool highlighted() const;

 protected:
  void FixedUpdate() override;

 private:
  void ScaleTo(float scale);
  void RefreshInteractable();

  bool isTimerActive_ = false;
  bool isActive_ = false;
  AbilityType abilityType_ = AbilityType::None;
  int energy_ = 0;
  float coolDown_ = 0.0f;
  float time_ = 0.0f;
};

}  // namespace game
