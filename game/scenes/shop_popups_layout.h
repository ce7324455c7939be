#pragma once

namespace engine {
class World;
}

namespace game {

class PopupMiniShop;
class PopupPurchaseResult;

// The not-enough-currency mini shop on a canvas of its own, hidden. `withOpenShop`: whether the
// scene has a shop screen to open (the home has, the battle has not).
PopupMiniShop& BuildMiniShopPopup(engine::World& world, bool withOpenShop);
// The purchase result popup on a canvas of its own, over the mini shop, hidden.
PopupPurchaseResult& BuildPurchaseResultPopup(engine::World& world);

}  // namespace game
