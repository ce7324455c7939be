/*
 * Shows an effect object and starts a task that hides it after a delay. The task holds its own
 * handle and checks it after the wait, since the object may be destroyed meanwhile; the shared
 * token can cancel the wait.
 */
#include "game/battle/wich_particle.h"

#include "engine/core/world.h"
#include "game/data/shared/global_cancellation_manager.h"

namespace game {

void WichParticle::ShowParticle() {
  engine::GameObject* shown = particle.get();
  if (shown == nullptr) return;
  shown->SetActive(true);
  world().StartTask(*this, HideLater(particle, GlobalCancellationManager::SharedToken()));
}

engine::Routine WichParticle::HideLater(engine::Ref<engine::GameObject> particle,
                                        engine::CancellationToken token) {
  co_await engine::WaitSeconds(kShowSeconds, token);
  if (engine::GameObject* shown = particle.get()) shown->SetActive(false);
}

}  // namespace game
