#pragma once

namespace engine {
class World;
}

namespace game {

struct LevelMapPlan;

// The home scene "MainUI": its canvas with the safe-area panel, the pages (one per season,
// each with its season button and star total) under the bottom menu's tabs, the shop screen's
// place, the level map, the resource bar and the top buttons; then the popups, each on a canvas
// of its own, in the order they stack.
void BuildMainUIScene(engine::World& world);
// The same home over another level map (benchmarks of larger maps).
void BuildMainUISceneWithMap(engine::World& world, const LevelMapPlan& plan);

}  // namespace game
