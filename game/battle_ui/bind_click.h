#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace game {

// Makes `action` of `owner` the button's one press handler: earlier handlers are cleared, so a
// view initialised again does not answer a press twice. The handler holds a handle, so a press
// that arrives after the owner is gone does nothing. A missing button binds nothing.
template <class Owner>
void BindClick(const engine::Ref<engine::Button>& ref, Owner& owner, void (Owner::*action)()) {
  engine::Button* button = ref.get();
  if (button == nullptr) return;
  button->onClick().RemoveAllListeners();
  engine::Ref<Owner> handle(&owner);
  button->onClick().AddListener([handle, action] {
    if (Owner* target = handle.get()) (target->*action)();
  });
}

}  // namespace game
