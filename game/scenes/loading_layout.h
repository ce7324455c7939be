#pragma once

namespace engine {
class World;
}

namespace game {

class LoadingView;

// The battle's loading screen on a canvas of its own above every other battle canvas: a bank
// of clouds over the map with the hint panel on it.
LoadingView& BuildLoadingView(engine::World& world);

}  // namespace game
