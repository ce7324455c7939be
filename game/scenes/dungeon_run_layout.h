#pragma once

namespace engine {
class World;
}  // namespace engine

namespace game {

class GameUI;
struct DungeonData;

// The collect popup that ends every dungeon run and, with a dungeon given, the win popup with
// a row per milestone but the final chest and the chest's opening overlay; each on a canvas of
// its own above the lobby, the win popup above the collect popup. Handed to the hub.
void BuildDungeonRunPopups(engine::World& world, GameUI& ui, const DungeonData* dungeon);

}  // namespace game
