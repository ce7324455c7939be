/*
 * Adds up step time and, once it passes the limit, restarts the killable found on or above each
 * collider in the box.
 */
#include "game/battle/portal_ability.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "game/battle/i_killable.h"

namespace game {

void PortalAbility::FixedUpdate() {
  BaseAbility::FixedUpdate();
  timeDetect_ += StepSeconds();
  // Reaching the limit exactly is not enough: steps of 0.25 s trigger on the third.
  if (timeDetect_ <= kSendBackSeconds) return;
  timeDetect_ = 0.0f;
  OverlapEnemiesInBox(boxSize_, hits_);
  for (engine::Collider2D* collider : hits_) {
    if (auto* killable = collider->gameObject().GetComponentInParent<IKillable>()) {
      killable->ReStart();
    }
  }
}

}  // namespace game
