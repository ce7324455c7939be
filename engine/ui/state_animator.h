#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace engine {

class GameObject;
class TweenManager;

// Plays named states ("Intro", "UnLock", "TapChest", ...) of its object. A state is a short
// tween script given by the scene or template: a function that builds tweens on the object and
// returns the tween (or sequence) that plays them. Playing a state ends the one playing (without
// completing it) and starts the new one from where the object is; the completion callback runs
// when the state's tween ends by itself. States run on scaled time unless the player is set to
// unscaled time (popups that play while the game is paused).
class StateAnimator : public Component {
 public:
  using Script = std::function<Tween(GameObject& object, TweenManager& tweens)>;

  // Adds or replaces a state.
  void AddState(std::string name, Script script);
  bool HasState(std::string_view name) const;
  // A state played whenever the object becomes active (empty: none).
  void SetDefaultState(std::string name) { defaultState_ = std::move(name); }
  bool unscaledTime() const { return unscaled_; }
  void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }

  // Plays the state now. An unknown name is logged and changes nothing (no callback runs).
  void Play(std::string_view name, std::function<void()> onComplete = {});
  // Ends the playing state where it is; with complete it jumps to the end and runs the callback.
  void Stop(bool complete = false);
  bool isPlaying() const { return playing_.active(); }
  // The state played last (it may have finished).
  const std::string& currentState() const { return current_; }

 protected:
  void OnEnable() override;
  void OnDestroy() override { Stop(); }

 private:
  std::vector<std::pair<std::string, Script>> states_;
  std::string defaultState_;
  std::string current_;
  bool unscaled_ = false;
  Sequence playing_;
};

}  // namespace engine
