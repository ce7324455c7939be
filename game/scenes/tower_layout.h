#pragma once

#include "game/battle/tower_manager.h"
#include "game/battle_ui/circle_button.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// The tower ring on an overlay canvas of its own: four slots round the centre (slot 3, below,
// doubles as the sell slot), each with its icon and price tag, and the confirm group. Starts
// hidden.
CircleButton& BuildTowerRing(engine::World& world);

// The zone manager and the tower manager under `parent`, wired to each other.
TowerManager& BuildTowerManagers(engine::World& world, engine::GameObject& parent);

}  // namespace game
