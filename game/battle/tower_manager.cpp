/*
 * Keeps the list of built towers and the selected one, and drives the tower zones and the spawner
 * around them. Init must run before previews can be shown, since it fills the preview map and has
 * the zone manager collect its zones. A build goes through AddTower, which relies on the zone
 * chosen earlier by a press in TowerZoneManager. Upgrading and selling act on the tower last
 * passed to SetTowerSelect. Towers are held through engine::Ref, so each use fetches the pointer
 * again and skips a tower that is gone.
 */
#include "game/battle/tower_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/battle/battle_context.h"
#include "game/battle/checkpoint_check.h"
#include "game/battle/spawn_manger.h"
#include "game/battle/tower_zone_manager.h"
#include "game/data/app_data.h"
#include "game/tutorial/tutorial_game_manager.h"

namespace game {

namespace {

// Null both when there is no battle and when the battle has no spawner, so callers need a single
// check.
SpawnManger* Spawner(const engine::World& world) {
  BattleContext* battle = BattleContext::Instance(world);
  return battle != nullptr ? battle->spawnManager.get() : nullptr;
}

}  // namespace

BaseTower* TowerManager::previewTower(TowerType type) const {
  const auto found = previewTowers_.find(type);
  return found == previewTowers_.end() ? nullptr : found->second.get();
}

// The zones are set up before the early return, so they are collected even when the level data or
// the spawner is missing. Each preview is a real tower from the spawner that is switched off and
// hidden; it never enters towers_, so boosts and ResetGame pass it by.
void TowerManager::Init() {
  if (TowerZoneManager* zones = towerZoneManager.get()) zones->Init();
  AppData* data = AppData::Instance(world());
  SpawnManger* spawner = Spawner(world());
  if (data == nullptr || spawner == nullptr) return;
  for (const TowerData& tower : data->towersCurrentLevel()) {
    BaseTower* preview = spawner->SpawnTower(tower, {});
    if (preview == nullptr) continue;
    preview->SetActive(false);
    // The range is turned on once here; showing and hiding a preview later only toggles its game
    // object.
    preview->ShowRange(true);
    preview->gameObject().SetActive(false);
    preview->SetPreview();
    previewTowers_[tower.towerType] = preview;
  }
}

void TowerManager::ShowPreviewTower(TowerType towerType, engine::Vec3 position, int level) {
  BaseTower* preview = previewTower(towerType);
  if (preview == nullptr) return;
  preview->SetLevel(level);
  preview->gameObject().SetActive(true);
  preview->transform().SetPosition(position);
}

void TowerManager::HidePreviewTower(TowerType towerType) {
  if (BaseTower* preview = previewTower(towerType)) preview->gameObject().SetActive(false);
}

// The zone is closed through the selection, not through `position`, and only after the spawn
// succeeded, so a failed build leaves the zone open and selected. The preview is hidden in either
// case.
BaseTower* TowerManager::AddTower(const TowerData& data, engine::Vec3 position) {
  HidePreviewTower(data.towerType);
  SpawnManger* spawner = Spawner(world());
  BaseTower* tower = spawner != nullptr ? spawner->SpawnTower(data, position) : nullptr;
  if (tower == nullptr) return nullptr;
  towers_.emplace_back(tower);
  if (TowerZoneManager* zones = towerZoneManager.get()) zones->SetDeactiveTowerZone();
  // A tower built during a boost joins it for the time that remains: EndBoost walks the list as it
  // stands at the end and so reaches this tower too.
  if (boost_) tower->SetBoost(boostFireRate_, boostDamage_);
  if (AppData* app = AppData::Instance(world())) app->UseTower(data.towerType, 0);
  return tower;
}

// The old range is hidden before the selection moves, because SetHideRangeTowerSelect works on
// whatever towerSelect_ holds at that moment. Selecting the same tower again therefore ends with
// its range shown.
void TowerManager::SetTowerSelect(BaseTower& tower) {
  SetHideRangeTowerSelect();
  towerSelect_ = &tower;
  tower.ShowRange(true);
  if (TutorialGameManager* tutorial = TutorialGameManager::Instance(world());
      tutorial != nullptr && tutorial->Active()) {
    tutorial->SelectTower(tower);
  }
}

// Hides the range only; the tower stays selected, so a later upgrade or sale still finds it.
void TowerManager::SetHideRangeTowerSelect() {
  if (BaseTower* selected = towerSelect_.get()) selected->ShowRange(false);
}

void TowerManager::UpdateSelectedTower() {
  BaseTower* selected = towerSelect_.get();
  if (selected == nullptr) return;
  selected->LevelUp();
  selected->ShowRange(false);
}

// The position is read and the list entry erased while the tower still exists; Destroy comes last
// because the zone lookup and the comparison both need the live pointer.
void TowerManager::SellSelectedTower() {
  BaseTower* selected = towerSelect_.get();
  if (selected == nullptr) return;
  if (TowerZoneManager* zones = towerZoneManager.get()) {
    zones->ShowTowerZone(selected->transform().position());
  }
  std::erase_if(towers_,
                [selected](const engine::Ref<BaseTower>& t) { return t.get() == selected; });
  towerSelect_ = nullptr;
  world().Destroy(selected->gameObject());
}

// Works in two passes: entries with an unknown type or no levels are dropped first, then the rest
// are matched against the open zones and spawned. Towers are appended to towers_; those already in
// the list are left there.
void TowerManager::SetLoadGame(const std::vector<TowerDataSave>& towerDataSaves) {
  // A restore is a fresh start for the boost too: a boost bought later lasts its whole time.
  StopBoost();
  const AppData* data = AppData::Instance(world());
  SpawnManger* spawner = Spawner(world());
  if (data == nullptr || spawner == nullptr) return;
  // The checkpoint is outside input: a type the configuration does not know is skipped before
  // it could take a zone from a real tower.
  std::vector<TowerDataSave> known;
  std::size_t unknown = 0;
  for (const TowerDataSave& saved : towerDataSaves) {
    const TowerData* record = data->GetTowerData(saved.towerType);
    if (record == nullptr || record->levels.empty()) {
      ++unknown;
    } else {
      known.push_back(saved);
    }
  }
  if (unknown > 0) engine::Log::Warning("checkpoint: {} tower(s) of unknown type skipped", unknown);
  TowerZoneManager* zones = towerZoneManager.get();
  std::vector<engine::Vec2> freeZones;
  if (zones != nullptr) {
    for (const engine::Ref<TowerZone>& handle : zones->towerZones()) {
      const TowerZone* zone = handle.get();
      // Only open zones are offered, so a restored tower is not matched to a spot that is already
      // taken.
      if (zone != nullptr && zone->IsActive())
        freeZones.push_back(zone->transform().position().xy());
    }
  }
  for (const TowerDataSave& saved : PlaceCheckpointTowers(known, freeZones)) {
    // Dereferenced without a check because only types with a record were handed to
    // PlaceCheckpointTowers.
    const TowerData& record = *data->GetTowerData(saved.towerType);
    const engine::Vec3 position{saved.position.x, saved.position.y, 0.0f};
    BaseTower* tower = spawner->SpawnTower(record, position);
    if (tower == nullptr) continue;
    // Done only after a successful spawn, so a tower that could not be built does not use up its
    // zone.
    if (zones != nullptr) zones->HideTowerZone(position);
    towers_.emplace_back(tower);
    // The highest index valid in both the configuration and the spawned tower. With 3 configured
    // levels and 2 on the tower, last is 1 and a saved level of 4 becomes 1. If the tower has no
    // levels, last is -1 and the max below raises it to 0, since std::clamp needs its lower bound
    // not above its upper.
    const int last =
        std::min(static_cast<int>(record.levels.size()), static_cast<int>(tower->levels.size())) -
        1;
    tower->SetLevel(std::clamp(saved.level, 0, std::max(last, 0)));
  }
}

void TowerManager::ResetGame() {
  // The ring may be open over a tower or zone that is about to go.
  if (BattleContext* battle = BattleContext::Instance(world())) battle->HideCircleView();
  for (const engine::Ref<BaseTower>& handle : towers_) {
    if (BaseTower* tower = handle.get()) world().Destroy(tower->gameObject());
  }
  towers_.clear();
  towerSelect_ = nullptr;
  if (TowerZoneManager* zones = towerZoneManager.get()) zones->ResetGame();
  StopBoost();
}

// Takes damage before fire rate, while BaseTower::SetBoost takes fire rate before damage; keep the
// order in mind when editing either call. The values are stored so that AddTower can pass them to
// towers built later.
void TowerManager::SetBoostTurret(float damagePercent, float fireRatePercent, float duration) {
  // A new boost replaces the running one, whose end would otherwise cut this one short.
  StopBoost();
  boostDamage_ = damagePercent;
  boostFireRate_ = fireRatePercent;
  boost_ = true;
  for (const engine::Ref<BaseTower>& handle : towers_) {
    if (BaseTower* tower = handle.get()) tower->SetBoost(fireRatePercent, damagePercent);
  }
  boostRoutine_ = StartRoutine(EndBoost(duration));
}

// Ends the timer and the flag but does not touch the towers: SetBoostTurret overwrites their boost
// right after, and ResetGame has already destroyed them.
void TowerManager::StopBoost() {
  boost_ = false;
  StopRoutine(boostRoutine_);
  boostRoutine_ = {};
}

engine::Routine TowerManager::EndBoost(float duration) {
  co_await engine::WaitSeconds(duration);
  boost_ = false;
  for (const engine::Ref<BaseTower>& handle : towers_) {
    if (BaseTower* tower = handle.get()) tower->SetDeactiveBoost();
  }
}

}  // namespace game
