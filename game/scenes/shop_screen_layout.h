#pragma once

namespace engine {
class RectTransform;
class World;
}  // namespace engine

namespace game {

class ShopScreen;

// The home's shop screen, built into `place` (the home shell's stretched, hidden element for
// it): the wooden panel with the three tab flags and the back button, and the scrolling strip
// of the offers section (the daily calendar, then the offers or the coming-soon card), the six
// gold packs and the six gem packs.
ShopScreen& BuildShopScreen(engine::World& world, engine::RectTransform& place);

}  // namespace game
