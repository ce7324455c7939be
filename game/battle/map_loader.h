#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/event/event.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/road_item.h"
#include "game/data/config/config_types.h"
#include "game/data/config/map_data.h"

namespace game {

// Lays out a level's MapData over the battle scene's background: one template per map item
// type, placed with the item's position, rotation and scale (the item's scale replaces the
// template's own).
class MapLoader : public engine::Component {
 public:
  struct MapItemTemplate {
    MapItemType type = MapItemType::Road1;
    TemplateName name;
  };

  // Scene data.
  engine::Ref<engine::GameObject> parentMapItems;
  std::vector<MapItemTemplate> prefabMapItems;
  engine::Ref<engine::SpriteRenderer> backgroundSprite;

  // Replaces the map objects under the parent with the level's, after fitting the camera to
  // the scaled background (BattleContext::SetCameraFix).
  void BuildMapFromData(const MapData& map);
  engine::Vec3 GetMapBackgroundScale() const;
  // The roads of level "0" in placement order, for the tutorial; null out of range.
  RoadItem* GetRoad(int index) const;
  int roadCount() const { return static_cast<int>(roads_.size()); }

 private:
  std::vector<engine::Ref<RoadItem>> roads_;
  std::vector<engine::Subscription> roadTints_;
};

// Destroys at once every active map object (a MapItemPrefab) directly under `parent`; inactive
// ones are left.
void DestroyMapItems(engine::GameObject& parent);

// A stored rotation's angle about z in degrees (map items turn only about z).
float QuaternionToDegrees(const Quaternion& rotation);
// The rotation about z by `degrees`, as maps store it; quarter turns come out exact.
Quaternion DegreesToQuaternion(float degrees);

}  // namespace game
