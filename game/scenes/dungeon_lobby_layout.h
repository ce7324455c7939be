#pragma once

namespace engine {
class World;
}  // namespace engine

namespace game {

class GameUI;
struct DungeonData;

// The dungeon lobby with a milestone row per milestone of `dungeon`, and its ticket refill
// popup above it, each on a canvas of its own above the HUD; handed to the hub.
void BuildDungeonLobby(engine::World& world, GameUI& ui, const DungeonData& dungeon);

}  // namespace game
