/*
 * Turns pointer presses into ring openings and tracks which zones are closed. Update filters the
 * press and Press decides what was hit; a pressed zone is remembered as the selection, which
 * TowerManager::AddTower later closes through SetDeactiveTowerZone. Selling reopens a zone by
 * position, and a checkpoint restore closes one by position. Closed zones stay in the full list
 * and are listed a second time as closed.
 */
#include "game/battle/tower_zone_manager.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "game/battle/base_tower.h"
#include "game/battle/battle_context.h"
#include "game/battle/tower_manager.h"
#include "game/tutorial/tutorial_game_manager.h"

namespace game {

namespace {

// The first zone of `zones` strictly nearer (in the plane) than the search distance.
TowerZone* Nearest(const std::vector<engine::Ref<TowerZone>>& zones, engine::Vec3 position) {
  TowerZone* best = nullptr;
  // Starting from the limit makes it act as a candidate: a zone at exactly that distance is not
  // found, and of two zones equally near the earlier one stays.
  float bestDistance = TowerZoneManager::kSearchDistance;
  for (const engine::Ref<TowerZone>& handle : zones) {
    TowerZone* zone = handle.get();
    if (zone == nullptr) continue;
    const float distance = engine::Distance(zone->transform().position().xy(), position.xy());
    if (distance < bestDistance) {
      bestDistance = distance;
      best = zone;
    }
  }
  return best;
}

}  // namespace

void TowerZoneManager::Init() {
  towerZones_.clear();
  for (TowerZone* zone : world().FindObjectsOfType<TowerZone>())
    towerZones_.emplace_back(zone);
}

void TowerZoneManager::Update() {
  const auto* input = world().GetSystem<engine::Input>();
  if (input == nullptr || !input->pointerDown()) return;
  // A press on the interface must not also reach the map beneath it.
  if (IsPointerOverUI(world())) return;
  Press(input->pointerPosition());
}

void TowerZoneManager::Press(engine::Vec2 screen) {
  auto* physics = world().GetSystem<engine::Physics2D>();
  const engine::Camera* camera = engine::Camera::main(world());
  BattleContext* battle = BattleContext::Instance(world());
  if (physics == nullptr || camera == nullptr || battle == nullptr) return;
  const engine::Vec2 point = camera->ScreenToWorld(screen);
  // A ray of zero length tests just the pressed point against the layers in pressMask.
  const engine::RaycastHit hit = physics->Raycast(point, {0.0f, 0.0f}, 0.0f, pressMask);
  if (hit) {
    // While an ability is selected, a press that hits something leaves the rings and selections as
    // they are.
    if (battle->IsSelectedAbility.Value()) return;
    engine::GameObject& object = hit.collider->gameObject();
    if (auto* zone = object.GetComponent<TowerZone>()) {
      if (!zone->IsActive()) return;
      // A tower selected earlier would otherwise keep its range on screen beside the build ring.
      if (TowerManager* towers = battle->towerManager.get()) towers->SetHideRangeTowerSelect();
      battle->ShowCreateTowerView(zone->transform().position());
      towerZoneSelected_ = zone;
      if (TutorialGameManager* tutorial = TutorialGameManager::Instance(world());
          tutorial != nullptr && tutorial->Active()) {
        tutorial->SelectTowerZone(*zone);
      }
      return;
    }
    if (auto* tower = object.GetComponent<BaseTower>()) {
      battle->ShowUpgradsView(tower->transform().position(), tower->GetTowerType(),
                              tower->CurrentIndexLevel());
      if (TowerManager* towers = battle->towerManager.get()) towers->SetTowerSelect(*tower);
      return;
    }
  }
  // Reached when nothing was hit, or when the object hit is neither a zone nor a tower.
  if (cancelable) battle->HideCircleView();
}

// Clearing the selection makes a second call do nothing, so a zone is not listed as closed twice
// by one selection.
void TowerZoneManager::SetDeactiveTowerZone() {
  TowerZone* zone = towerZoneSelected_.get();
  if (zone == nullptr) return;
  deactiveTowerZones_.emplace_back(zone);
  zone->SetActive(false);
  towerZoneSelected_ = nullptr;
}

// Searches the closed zones only, so a nearer open zone cannot be picked in place of the one under
// the sold tower.
void TowerZoneManager::ShowTowerZone(engine::Vec3 position) {
  TowerZone* zone = Nearest(deactiveTowerZones_, position);
  if (zone == nullptr) return;
  zone->SetActive(true);
  std::erase_if(deactiveTowerZones_,
                [zone](const engine::Ref<TowerZone>& z) { return z.get() == zone; });
}

// Sets the selection itself and then closes it the way a build does, as no press has chosen a zone
// here. The search covers all collected zones, so Init has to run first.
void TowerZoneManager::HideTowerZone(engine::Vec3 position) {
  // No zone in reach selects none, so an earlier selection is not closed by mistake.
  towerZoneSelected_ = Nearest(towerZones_, position);
  SetDeactiveTowerZone();
}

void TowerZoneManager::ResetGame() {
  for (const engine::Ref<TowerZone>& handle : deactiveTowerZones_) {
    if (TowerZone* zone = handle.get()) zone->SetActive(true);
  }
  deactiveTowerZones_.clear();
}

// Null for an index out of range and also for a zone that no longer exists.
TowerZone* TowerZoneManager::GetTowerZoneByIndex(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= towerZones_.size()) return nullptr;
  return towerZones_[static_cast<std::size_t>(index)].get();
}

// Without a UI system the answer is false, so presses go to the map.
bool TowerZoneManager::IsPointerOverUI(const engine::World& world) {
  const auto* ui = world.GetSystem<engine::UiSystem>();
  return ui != nullptr && ui->IsPointerOverUi();
}

}  // namespace game
