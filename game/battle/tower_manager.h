#pragma once

#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/battle/base_tower.h"
#include "game/battle/tower_zone_manager.h"
#include "game/data/config/tower_resource.h"
#include "game/data/save/save_game_data.h"

namespace game {

// The battle's built towers: one hidden preview copy per tower type of the level, building on
// the selected zone, levelling and selling the selected tower, restoring a checkpoint's towers,
// clearing everything on restart, and the turret boost over every tower.
class TowerManager : public engine::Component {
 public:
  // Scene data.
  engine::Ref<TowerZoneManager> towerZoneManager;

  const std::vector<engine::Ref<BaseTower>>& Towers() const { return towers_; }
  TowerZoneManager* GetTowerZoneManager() const { return towerZoneManager.get(); }
  BaseTower* towerSelect() const { return towerSelect_.get(); }
  BaseTower* previewTower(TowerType type) const;
  bool boost() const { return boost_; }

  // The zones, then the preview copies of the towers the level allows and the player owns.
  void Init();
  void ShowPreviewTower(TowerType towerType, engine::Vec3 position, int level);
  void HidePreviewTower(TowerType towerType);
  // Builds a tower of `data` on the selected zone at `position` and closes the zone; the
  // caller has charged the price. Null when the spawner could not build it.
  BaseTower* AddTower(const TowerData& data, engine::Vec3 position);
  void SetTowerSelect(BaseTower& tower);
  void SetHideRangeTowerSelect();
  void UpdateSelectedTower();
  // Reopens the zone under the selected tower and removes the tower; a tower that no longer
  // exists changes nothing.
  void SellSelectedTower();
  // Rebuilds a checkpoint's towers at their places and levels and closes their zones.
  void SetLoadGame(const std::vector<TowerDataSave>& towerDataSaves);
  void ResetGame();
  void SetBoostTurret(float damagePercent, float fireRatePercent, float duration);

 private:
  engine::Routine EndBoost(float duration);
  void StopBoost();

  std::vector<engine::Ref<BaseTower>> towers_;
  engine::Ref<BaseTower> towerSelect_;
  std::map<TowerType, engine::Ref<BaseTower>> previewTowers_;
  bool boost_ = false;
  float boostFireRate_ = 0.0f;
  float boostDamage_ = 0.0f;
  engine::RoutineHandle boostRoutine_;
};

}  // namespace game
