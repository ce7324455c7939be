#pragma once

namespace engine {
class RectTransform;
class World;
}  // namespace engine

namespace game {

class GameUI;

// The battle HUD on its "HUD" canvas: the resource bar, the top buttons, the wave banner, the
// ability bar, the wave-saved toast and the next-wave button, handed to the hub. Returns the
// parent of the next-wave markers, which lies under everything else.
engine::RectTransform& BuildHud(engine::World& world, GameUI& ui);

}  // namespace game
