/*
 * Stores named tween scripts and plays one at a time. Play looks up the script, stops the current
 * sequence, runs the script and keeps its tween inside a new sequence, the handle that Stop and
 * isPlaying work on.
 */
#include "engine/ui/state_animator.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"

namespace engine {

void StateAnimator::AddState(std::string name, Script script) {
  for (auto& [existing, body] : states_) {
    if (existing == name) {
      body = std::move(script);
      return;
    }
  }
  states_.emplace_back(std::move(name), std::move(script));
}

bool StateAnimator::HasState(std::string_view name) const {
  return std::any_of(states_.begin(), states_.end(),
                     [name](const auto& state) { return state.first == name; });
}

void StateAnimator::Play(std::string_view name, std::function<void()> onComplete) {
  const auto it = std::find_if(states_.begin(), states_.end(),
                               [name](const auto& state) { return state.first == name; });
  if (it == states_.end()) {
    Log::Error("{}: no animation state '{}'", gameObject().name(), name);
    return;
  }
  // Must precede the script, so the old sequence no longer drives the object while new tweens are
  // built. The lookup came first, so an unknown name interrupts nothing.
  Stop();
  current_ = it->first;
  TweenManager& tweens = world().tweens();
  const Tween body = it->second(gameObject(), tweens);
  // Wrapped so the player's clock and callback apply whatever the script built.
  playing_ = tweens.CreateSequence();
  playing_.Append(body);
  playing_.SetUnscaled(unscaled_);
  if (onComplete) playing_.OnComplete(std::move(onComplete));
}

void StateAnimator::Stop(bool complete) {
  // A sequence that is no longer active is just dropped, without a second completion.
  if (playing_.active()) playing_.Kill(complete);
  playing_ = {};
}

void StateAnimator::OnEnable() {
  if (!defaultState_.empty()) Play(defaultState_);
}

}  // namespace engine
