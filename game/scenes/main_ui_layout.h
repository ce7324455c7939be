#pragma once

#include <span>
#include <string_view>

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
// The sprites of the home's first screen as a new player sees it, the first season's page as
// it slides in included: the start-up screen rasterises them during its wait.
std::span<const std::string_view> MainUIFirstScreenArt();

}  // namespace game
