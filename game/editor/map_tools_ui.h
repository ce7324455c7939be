#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "game/editor/map_tools_type.h"

namespace game {

// One tool button of the palette: turns or deletes the selected tile's object.
class MapToolsUI : public engine::Component {
 public:
  MapToolsType mapToolsType = MapToolsType::Rotate;
  engine::Ref<engine::Button> button;

  void OnClick();

 protected:
  void Start() override;
};

}  // namespace game
