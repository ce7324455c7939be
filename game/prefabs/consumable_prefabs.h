#pragma once

#include "engine/core/math.h"

namespace engine {
class World;
}

namespace game {

// Templates of the consumables bag: the separator between items, the effects shown over the
// map while a consumable runs (the map background's size at scale 1), the wizard and the
// potion of the fly-by.
inline constexpr const char* kConsumableLineTemplate = "ConsumableLine";
inline constexpr const char* kShirinkerEffectTemplate = "ShirinkerEffect";
inline constexpr const char* kBoostTurretEffectTemplate = "BoostTurretEffect";
inline constexpr const char* kBoostMoneyEffectTemplate = "BoostMoneyEffect";
inline constexpr const char* kWizardTemplate = "ConsumableWizard";
inline constexpr const char* kPotionEffectTemplate = "ConsumablePotionEffect";
// The separator's size (reference pixels).
inline constexpr engine::Vec2 kConsumableLineSize{130, 12};

// Registers the three consumables' item templates under the names the configuration gives
// ("ShirinkerConsumableAbility", "BoostTurretConsumableAbility", "BoostMoenyConsumableAbility")
// and the templates above.
void RegisterConsumablePrefabs(engine::World& world);

}  // namespace game
