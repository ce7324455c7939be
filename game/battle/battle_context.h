#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/data/config/enemy_resources.h"
#include "game/data/config/enumerations.h"
#include "game/data/config/level_resources.h"
#include "game/data/shared/observer.h"
#include "game/data/shared/singleton_base.h"

namespace game {

class EnemyManager;
class PathManager;
class SpawnManger;
class TowerManager;
class TowerZone;
class WaveManager;

// The battle as its parts see it: the managers of the scene and the few operations of the
// orchestrator that paths, waves and enemies call. GameManager is the implementation; tests put
// a recording fake in its place, so each part runs headless without the data store.
class BattleContext : public SingletonBase<BattleContext> {
 public:
  // Scene references, wired by the scene builder.
  engine::Ref<PathManager> pathManager;
  engine::Ref<EnemyManager> enemyManager;
  engine::Ref<SpawnManger> spawnManager;
  engine::Ref<WaveManager> waveManager;

  // True while a deck ability is being aimed: roads turn green.
  Observer<bool> IsSelectedAbility{false};

  // The level being played; null before the data store has one.
  virtual const LevelData* GetCurrentLevelData() = 0;
  // First configuration record of the type; null when there is none.
  virtual const EnemyData* GetEnemyDataByType(EnemyType type) = 0;

  // A wave's schedule names a path start: show its marker (wave 0 stops time first).
  virtual void ShowNextWave(int pathIndex, float seconds) = 0;
  // A marker was tapped or finished its countdown.
  virtual void StartRunWave() = 0;
  // The next-wave button goes away when a new wave begins.
  virtual void HideNextWaveButton() = 0;
  // The last wave and the field are clear (true), or the battle is lost.
  virtual void ShowRewardScreen(bool win) = 0;

  // An enemy reached the gate. False when the gate fell and play must hold (the revive popup).
  virtual bool SetDamage(int damage) = 0;
  // Pays a kill (skulls in a dungeon, boosted while the money boost runs).
  virtual void AddCoin(int amount) = 0;
  virtual void SpawnAddCoin(int reward, engine::Vec3 position) = 0;
  // Counts a kill for missions.
  virtual void CountKill(EnemyType type) = 0;
  // A camera drag closes the tower ring.
  virtual void HideCircleView() = 0;
  // The map's background is in place: fit the camera to it.
  virtual void SetCameraFix() = 0;

  // --- towers: what the zone presses and the tower ring ask of the orchestrator ---
  engine::Ref<TowerManager> towerManager;
  // The battle's coins now (what the ring's prices are compared with).
  virtual int GetCoin() const { return 0; }
  // A press on an open zone: the build ring opens at the zone.
  virtual void ShowCreateTowerView(engine::Vec3 /*position*/) {}
  // A press on a tower: its upgrade ring opens at the tower.
  virtual void ShowUpgradsView(engine::Vec3 /*position*/, TowerType /*type*/, int /*levelIndex*/) {}
  // The ring's confirmed sale: the selected tower goes, its zone reopens and the refund is
  // paid without the money boost.
  virtual void SellTower(int /*coin*/) {}
};

}  // namespace game
