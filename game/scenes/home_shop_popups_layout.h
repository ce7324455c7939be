#pragma once

namespace engine {
class World;
}

namespace game {

class PopupExchangePotion;
class PopupOfferPack;

// The home's offer popup on a canvas of its own, hidden: the guide character beside one wide
// offer or three narrow ones, and a close button.
PopupOfferPack& BuildOfferPackPopup(engine::World& world);
// The home's potion exchange on a canvas of its own, hidden: one card per exchange offer and a
// close button (the balances are the resource bar's).
PopupExchangePotion& BuildHomePotionExchangePopup(engine::World& world);

}  // namespace game
