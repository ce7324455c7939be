#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// Templates of the home: the level map's level button, dungeon button and path dot, and the
// pre-level popup's tower entry and ability card.
inline constexpr const char* kLevelItemTemplate = "LevelItem";
inline constexpr const char* kDungeonItemTemplate = "DungeonItem";
inline constexpr const char* kPathDotTemplate = "LevelPathDot";
inline constexpr const char* kWeaponItemTemplate = "WeaponItem";
inline constexpr const char* kAbilityDeckItemTemplate = "AbilityDeckItem";

// Registers the templates above with the world.
void RegisterHomePrefabs(engine::World& world);

// Fills `root` as a level button: the medallion with its number, three star places over it
// and the "Current" pulse. With `withTitle` false the medallion has no number (the tutorial
// level's flag).
void BuildLevelItem(engine::GameObject& root, bool withTitle = true);

}  // namespace game
