#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "game/data/config/enumerations.h"

namespace game {

// One palette button: puts a map object of its kind on the selected tile.
class MapItemUI : public engine::Component {
 public:
  MapItemType mapItemType = MapItemType::Road1;
  engine::Ref<engine::Button> button;

  void OnClick();

 protected:
  void Start() override;
};

}  // namespace game
