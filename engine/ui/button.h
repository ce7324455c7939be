#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A control that raises onClick when pressed and released over it without a drag. The press
// counts only when the button is active, interactable (its groups allowing) and the topmost
// element under the pointer.
class Button : public Selectable, public PointerClickHandler {
 public:
  UiEvent<>& onClick() { return onClick_; }

  void OnPointerClick(PointerEvent& event) override;

 private:
  UiEvent<> onClick_;
};

}  // namespace engine
