// The battle's side of the battle tutorial: when it starts, the camera it moves and locks,
// and the aiming snap of its road step.

#include "engine/core/transform.h"
#include "game/battle/camera_adjust.h"
#include "game/battle/game_manager.h"
#include "game/battle/road_item.h"
#include "game/battle/tower_manager.h"
#include "game/battle/tower_zone_manager.h"
#include "game/data/app_data.h"
#include "game/tutorial/tutorial_entry.h"
#include "game/tutorial/tutorial_game_manager.h"

namespace game {

namespace {
constexpr const char* kTutorialLevel = "0";
}  // namespace

// A dungeon battle starts no tutorial, nor does one without player data, a level or a tutorial
// manager. Otherwise ChooseBattleEntry picks the start from the level's name and the player's two
// progress fields, and None leaves the tutorial as it is.
void GameManager::CheckTutorial() {
  const AppData* data = Data();
  const LevelData* level = GetCurrentLevelData();
  TutorialGameManager* tutorial = TutorialGameManager::Instance(world());
  if (data == nullptr || level == nullptr || tutorial == nullptr || data->isDungeon()) return;
  const UserData& player = data->userData();
  switch (
      tutorial::ChooseBattleEntry(level->nameLevel, player.levelTutorial, player.finishTutorial)) {
    case tutorial::BattleEntry::Init:
      tutorial->Init();
      break;
    case tutorial::BattleEntry::InitLevel11:
      tutorial->InitLevel11();
      break;
    case tutorial::BattleEntry::InitWithoutLock:
      tutorial->InitWithoutLocktutorialProgress();
      break;
    case tutorial::BattleEntry::None:
      break;
  }
}

void GameManager::SetCameraPosTutorial(engine::Vec3 position, std::function<void()> onArrive) {
  // Locked before the move is requested, and not unlocked again in this method.
  SetCameraActive(false);
  if (CameraAdjust* adjust = cameraFix.get()) {
    adjust->SetTarget(position, std::move(onArrive));
  } else if (onArrive) {
    // With no camera to move, arrival counts as immediate, so a caller waiting on the callback is
    // not left hanging.
    onArrive();
  }
}

// The camera and the zones' cancelling switch together; either half still works when the other
// component is absent.
void GameManager::SetCameraActive(bool active) {
  if (CameraAdjust* adjust = cameraFix.get()) adjust->active = active;
  TowerManager* towers = towerManager.get();
  if (TowerZoneManager* zones = towers != nullptr ? towers->GetTowerZoneManager() : nullptr)
    zones->SetCancelable(active);
}

engine::Vec2 GameManager::TutorialAbilityTarget(engine::Vec2 point) {
  TutorialGameManager* tutorial = TutorialGameManager::Instance(world());
  const LevelData* level = GetCurrentLevelData();
  if (tutorial == nullptr || !tutorial->Active() || level == nullptr ||
      level->nameLevel != kTutorialLevel) {
    return point;
  }
  RoadItem* road = nullptr;
  // The call reports success and fills `road` by reference; both are checked, so a failed lookup
  // keeps the given aim. A road at (3, 2, 0) turns an aim of (3.4, 1.7) into (3, 2).
  if (!tutorial->AbilityOnRoad(road) || road == nullptr) return point;
  return road->transform().position().xy();
}

}  // namespace game
