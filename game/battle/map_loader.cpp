/*
 * Rebuilds the map's objects from stored data and converts stored rotations to and from degrees. A
 * build clears the old objects, roads and subscriptions, scales the background, has the camera
 * fitted to it, then places the items in list order. Roads also subscribe to the selected-ability
 * flag so that their area follows it, and on level "0" they are kept for GetRoad.
 */
#include "game/battle/map_loader.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/battle/battle_context.h"

namespace game {

float QuaternionToDegrees(const Quaternion& rotation) {
  // z and w are the sine and cosine of half the angle, hence the doubling: z = w = 0.7071 gives
  // 45, so 90 degrees. With w = -0.7071 it gives 135, so 270.
  return 2.0f * std::atan2(rotation.z, rotation.w) / engine::kDegreesToRadians;
}

void DestroyMapItems(engine::GameObject& parent) {
  // Gathered first, because destroying a child at once would change the list being walked.
  std::vector<engine::GameObject*> placed;
  for (engine::Transform* child : parent.transform().children()) {
    engine::GameObject& object = child->gameObject();
    if (object.activeInHierarchy() && object.GetComponent<MapItemPrefab>() != nullptr) {
      placed.push_back(&object);
    }
  }
  for (engine::GameObject* object : placed)
    parent.world().DestroyImmediate(*object);
}

Quaternion DegreesToQuaternion(float degrees) {
  float turn = std::fmod(degrees, 360.0f);
  // fmod keeps the sign, so -90 becomes 270 here and meets the exact case below.
  if (turn < 0.0f) turn += 360.0f;
  // sin and cos of the half angle: exact for the quarter turns a designer makes, where the
  // library's cos(90 degrees) would give -4e-8 instead of 0.
  constexpr float kHalf = 0.70710677f;
  if (turn == 0.0f) return {0.0f, 0.0f, 0.0f, 1.0f};
  if (turn == 90.0f) return {0.0f, 0.0f, kHalf, kHalf};
  if (turn == 180.0f) return {0.0f, 0.0f, 1.0f, 0.0f};
  if (turn == 270.0f) return {0.0f, 0.0f, kHalf, -kHalf};
  const float half = turn * engine::kDegreesToRadians * 0.5f;
  return {0.0f, 0.0f, std::sin(half), std::cos(half)};
}

void MapLoader::BuildMapFromData(const MapData& map) {
  engine::GameObject* parent = parentMapItems.get();
  if (parent != nullptr) DestroyMapItems(*parent);
  roads_.clear();
  roadTints_.clear();

  if (engine::SpriteRenderer* background = backgroundSprite.get()) {
    background->transform().SetLocalScale(map.backgroundScale);
  }
  BattleContext* battle = BattleContext::Instance(world());
  if (battle != nullptr) battle->SetCameraFix();
  const LevelData* level = battle == nullptr ? nullptr : battle->GetCurrentLevelData();
  const bool tutorialLevel = level != nullptr && level->nameLevel == "0";

  for (const MapItem& item : map.mapItems) {
    const MapItemTemplate* palette = nullptr;
    for (const MapItemTemplate& entry : prefabMapItems) {
      if (entry.type == item.itemType) {
        palette = &entry;
        break;
      }
    }
    if (palette == nullptr) {
      // An unknown type costs only its own item; the rest of the map is still built.
      engine::Log::Error("no map template for item type {}", static_cast<int>(item.itemType));
      continue;
    }
    engine::GameObject* placed = world().Instantiate(palette->name, parent, item.position,
                                                     QuaternionToDegrees(item.rotation));
    if (placed == nullptr) continue;
    placed->transform().SetLocalScale(item.scale);
    RoadItem* road = placed->GetComponent<RoadItem>();
    if (road == nullptr) continue;
    if (battle != nullptr) {
      // The callback holds a handle, so a road destroyed before its subscription ends is skipped.
      engine::Ref<RoadItem> handle(road);
      roadTints_.push_back(battle->IsSelectedAbility.OnValueChange([handle](bool active) {
        if (RoadItem* r = handle.get()) r->ActiveGreaanArea(active);
      }));
    }
    if (tutorialLevel) roads_.emplace_back(road);
  }
}

engine::Vec3 MapLoader::GetMapBackgroundScale() const {
  const engine::SpriteRenderer* background = backgroundSprite.get();
  return background == nullptr ? engine::Vec3::One() : background->transform().localScale();
}

RoadItem* MapLoader::GetRoad(int index) const {
  if (index < 0 || index >= roadCount()) return nullptr;
  // Also null once the road itself has been destroyed.
  return roads_[static_cast<std::size_t>(index)].get();
}

}  // namespace game
