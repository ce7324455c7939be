#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace game {

// A developer's button bar for cheats; nothing starts or binds it.
class CheatBarUI : public engine::Component {
 public:
  engine::Ref<engine::Button> addCoin;
  engine::Ref<engine::Button> addGem;
  engine::Ref<engine::Button> addTime;

  void InitView() {}
};

}  // namespace game
