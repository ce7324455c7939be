#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/data/config/config_types.h"

namespace game {

// One square of the editor's grid: its column `x` (from the left) and row `y` (from the top),
// and the one map object standing on it, if any. A press on its collider selects it.
class Tile : public engine::Component {
 public:
  int x = 0;
  int y = 0;
  engine::Ref<engine::GameObject> placedObject;

  // Moves the tile and the object on it to `position`.
  void ChangePosition(engine::Vec3 position);
  void SetCoordinates(int column, int row);
  // Replaces the tile's object with a new one from `templateName`, on the tile, turned by
  // `rotation`, under `parent`. Returns it (null for an unknown template).
  engine::GameObject* PlaceObject(std::string_view templateName, engine::GameObject* parent,
                                  const Quaternion& rotation);
  // A quarter turn counter-clockwise; four bring the object back.
  void RotatePlaceObject();
  void RemovePlaceObject();

  void OnMouseDown() override;
};

}  // namespace game
