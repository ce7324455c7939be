#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {
class RectTransform;
class World;
}  // namespace engine

namespace game {

class ShopItem;

// The kinds of product card a layout can place; the kind decides how the amount reads.
enum class ShopCardKind { Plain, Gold, Gem };

// The shop's product card, shared by the shop screen and the mini shop: the pack's icon, its
// amount, and a gold buy button holding the price and the loading marker. `size` is the card's;
// its parts scale with its width.
ShopItem& BuildShopCard(engine::World& world, engine::RectTransform& parent,
                        const std::string& name, ShopCardKind kind, engine::Vec2 offset,
                        engine::Vec2 size);

// The canvas sorting orders of the shop's popups: over the other popups of either scene, the
// result over the mini shop, both under the battle's loading screen.
inline constexpr int kMiniShopCanvasOrder = 50;
inline constexpr int kPurchaseResultCanvasOrder = 60;
// Sets the sorting order of the canvas holding `screen` (a Screen of the layout kit).
void SetScreenOrder(engine::RectTransform& screen, int order);

}  // namespace game
