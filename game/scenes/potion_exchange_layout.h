#pragma once

namespace engine {
class RectTransform;
class World;
}  // namespace engine

namespace game {

class PopupExchangePotionGameUI;
class PotionItemView;

// The battle's potion exchange on a canvas of its own above the battle HUD, built hidden: the
// gem and potion balances, one card per exchange offer, and a close button.
PopupExchangePotionGameUI& BuildPotionExchangePopup(engine::World& world);

// One exchange offer's card, slot `slot` of `slots` in a row across `parent` (the battle's and
// the home's exchange popups share it): the potions' picture and count and the gem price on
// the exchange button.
PotionItemView& BuildPotionOfferCard(engine::World& world, engine::RectTransform& parent, int slot,
                                     int slots);

}  // namespace game
