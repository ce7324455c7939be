#pragma once

#include "engine/core/component.h"

namespace game {

// Base of the battle's managers that the orchestrator starts in its start-up sequence.
class BaseManger : public engine::Component {
 public:
  virtual void Init() {}
};

}  // namespace game
