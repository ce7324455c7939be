#pragma once

namespace engine {
class World;
}

namespace game {

class PopupExchangePotionGameUI;

// The battle's potion exchange on a canvas of its own above the battle HUD, built hidden: the
// gem and potion balances, one card per exchange offer, and a close button.
PopupExchangePotionGameUI& BuildPotionExchangePopup(engine::World& world);

}  // namespace game
