#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event.h"

namespace engine {

// Base of the controls that take input (button, slider, input field): an interactable flag,
// a target graphic tinted for the pressed and disabled looks, and the test that the canvas
// groups above allow input.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  struct Colors {
    Color normal = Color::White();
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Interactable, active, enabled, and no canvas group above forbids input.
  bool IsInteractable() const;
  // The graphic tinted by state; the object's own graphic when none is set.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic) { target_ = graphic; }
  Colors colors() const { return colors_; }
  void SetColors(Colors colors) { colors_ = colors; }
  // Held down by the pointer right now.
  bool pressed() const { return pressed_; }

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Keeps the tint in step with the state, including changes of the groups above.
  void LateUpdate() override;
  void ApplyTint();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  Colors colors_;
  Ref<Graphic> target_;
};

}  // namespace engine
