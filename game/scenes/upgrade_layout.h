#pragma once

namespace engine {
class RectTransform;
class World;
}  // namespace engine

namespace game {

class UpgradeScreen;

// The upgrade screen over the whole of `place` (the level map's page for it): the tab flags
// and back button along the left edge; the tower tab (tower buttons, level items, upgrade rows,
// lock panel, right-hand panel, guide); the ability tab (button strip, cards, right-hand
// panel); the deck and energy tab (slots, cards, energy lines) with its popup on a canvas of
// its own. The tabs start hidden but the first.
UpgradeScreen& BuildUpgradeScreen(engine::World& world, engine::RectTransform& place);

}  // namespace game
