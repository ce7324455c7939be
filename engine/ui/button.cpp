/*
 * Passes pointer clicks on to onClick, dropping them while not interactable.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(PointerEvent&) {
  if (!IsInteractable()) return;
  onClick_.Invoke();
}

}  // namespace engine
