#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {
class RectTransform;
class World;
}  // namespace engine

namespace game {

class OfferPackItem;

// An offer pack's card, shared by the shop's offers section and the offer popup: its title,
// the discount ribbon, the gems and gold with their amounts, the time left and the buy button
// with both prices. `wide` lays it out in a row (one offer on show), otherwise in a column.
OfferPackItem& BuildOfferItem(engine::World& world, engine::RectTransform& parent,
                              const std::string& name, engine::Vec2 offset, bool wide);

// The sizes of the two layouts.
inline constexpr engine::Vec2 kWideOfferSize{1000, 560};
inline constexpr engine::Vec2 kNarrowOfferSize{320, 600};

}  // namespace game
