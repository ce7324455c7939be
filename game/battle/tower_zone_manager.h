#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_types.h"
#include "game/battle/base_manger.h"
#include "game/battle/tower_zone.h"

namespace engine {
class World;
}

namespace game {

// Watches presses on the battlefield: a press on an open zone opens the build ring there, a
// press on a tower opens its upgrade ring, a press elsewhere closes the ring. Keeps which
// zones are closed.
class TowerZoneManager : public BaseManger {
 public:
  // Nearest-zone searches look no further than this (world units).
  static constexpr float kSearchDistance = 1000.0f;

  // Scene data: the layers a press can hit (zones and towers).
  engine::LayerMask pressMask = engine::kAllLayers;
  bool cancelable = true;

  // Every active zone of the scene, in creation order.
  void Init() override;
  void SetCancelable(bool value) { cancelable = value; }
  // Closes the selected zone, if any, and clears the selection.
  void SetDeactiveTowerZone();
  // Opens the closed zone nearest to `position`.
  void ShowTowerZone(engine::Vec3 position);
  // Selects the zone nearest to `position`, or none, and closes it.
  void HideTowerZone(engine::Vec3 position);
  void ResetGame();
  TowerZone* GetTowerZoneByIndex(int index) const;
  // The pointer, or any current touch, is over the interface.
  static bool IsPointerOverUI(const engine::World& world);

  const std::vector<engine::Ref<TowerZone>>& towerZones() const { return towerZones_; }
  const std::vector<engine::Ref<TowerZone>>& deactiveTowerZones() const {
    return deactiveTowerZones_;
  }
  TowerZone* towerZoneSelected() const { return towerZoneSelected_.get(); }

 protected:
  void Update() override;

 private:
  void Press(engine::Vec2 screen);

  std::vector<engine::Ref<TowerZone>> towerZones_;
  engine::Ref<TowerZone> towerZoneSelected_;
  std::vector<engine::Ref<TowerZone>> deactiveTowerZones_;
};

}  // namespace game
