/*
 * Forwards a component's requests to its game object and, through that, to the world. gameObject_
 * is null until GameObject::Attach sets it, so a component's constructor can't rely on these
 * methods.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Transform& Component::transform() const {
  return gameObject_->transform();
}

World& Component::world() const {
  return gameObject_->world();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // The flag changes before Refresh, which is handed only the component and must find the new
  // state there.
  enabled_ = enabled;
  world().Refresh(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_->activeInHierarchy() && !destroying_;
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!gameObject_->activeInHierarchy() || destroying_) {
    Log::Warning("routine not started: '{}' is inactive", gameObject_->name());
    return {};
  }
  return world().routines().Start(std::move(routine), this, RoutineScheduler::Policy::Routine);
}

void Component::StopRoutine(const RoutineHandle& routine) {
  world().routines().Stop(routine.id());
}

void Component::StopAllRoutines() {
  world().routines().StopOwnedBy(*this, false);
}

}  // namespace engine
