/*
 * Folds the interactable flag, the pressed flag and the canvas groups above into one tint. The
 * handlers set flags and call ApplyTint, which works the colour out from scratch; new colours or a
 * new target graphic show at its next run.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable) pressed_ = false;
  ApplyTint();
}

bool Selectable::IsInteractable() const {
  if (!interactable_ || !isActiveAndEnabled()) return false;
  // Starts at the object itself. A blocking group wins even when it ignores its parents, because
  // that test comes first.
  for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
    const auto* group = t->gameObject().GetComponent<CanvasGroup>();
    if (group == nullptr || !group->enabled()) continue;
    if (!group->interactable()) return false;
    if (group->ignoreParentGroups()) break;
  }
  return true;
}

Graphic* Selectable::targetGraphic() const {
  if (Graphic* graphic = target_.get()) return graphic;
  return gameObject().GetComponent<Graphic>();
}

void Selectable::OnPointerDown(PointerEvent&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyTint();
}

// Not gated by IsInteractable, so a press still ends if a group blocked input meanwhile.
void Selectable::OnPointerUp(PointerEvent&) {
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnEnable() {
  ApplyTint();
}

void Selectable::OnDisable() {
  pressed_ = false;
  ApplyTint();
}

void Selectable::LateUpdate() {
  ApplyTint();
}

void Selectable::ApplyTint() {
  Graphic* graphic = targetGraphic();
  if (graphic == nullptr) return;
  if (!IsInteractable()) {
    graphic->SetTint(colors_.disabled);
  } else {
    graphic->SetTint(pressed_ ? colors_.pressed : colors_.normal);
  }
}

}  // namespace engine
