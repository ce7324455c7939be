#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace game {

// The witch's spell effect: shown for 2 s of game time, then hidden if it still exists.
class WichParticle : public engine::Component {
 public:
  static constexpr float kShowSeconds = 2.0f;

  engine::Ref<engine::GameObject> particle;

  void ShowParticle();

 private:
  static engine::Routine HideLater(engine::Ref<engine::GameObject> particle,
                                   engine::CancellationToken token);
};

}  // namespace game
