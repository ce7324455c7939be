/*
 * Keeps one component registered as the owner of the current cancellation source. Awake registers
 * it, keeps its object alive and creates the source; tokens are then drawn from that source until
 * CancelAllTasks stops and replaces it.
 */
#include "game/data/shared/global_cancellation_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace game {

GlobalCancellationManager::~GlobalCancellationManager() {
  // A duplicate that removes itself must not unregister the live instance.
  if (instance_ == this) instance_ = nullptr;
}

GlobalCancellationManager* GlobalCancellationManager::Instance() {
  // A destroyed instance (handle empty) reads as none, though its memory may linger until
  // the end of the frame.
  if (instance_ != nullptr && !engine::Ref<GlobalCancellationManager>(instance_)) return nullptr;
  return instance_;
}

void GlobalCancellationManager::SetInstance(GlobalCancellationManager* instance) {
  instance_ = instance;
}

engine::CancellationToken GlobalCancellationManager::GetToken() const {
  return cts ? cts->get_token() : engine::CancellationToken{};
}

engine::CancellationToken GlobalCancellationManager::SharedToken() {
  const GlobalCancellationManager* live = Instance();
  return live != nullptr ? live->GetToken() : engine::CancellationToken{};
}

void GlobalCancellationManager::CancelAllTasks() {
  if (!cts) return;
  // Stop comes before the replacement, since emplace destroys the old source.
  cts->request_stop();
  cts.emplace();
}

void GlobalCancellationManager::Awake() {
  // Instance() ignores a destroyed component still in memory, so a new one can take its place.
  if (GlobalCancellationManager* live = Instance(); live != nullptr && live != this) {
    world().Destroy(gameObject());
    return;
  }
  instance_ = this;
  world().KeepAlive(gameObject());
  cts.emplace();
}

}  // namespace game
