#pragma once

namespace engine {
class World;
}

namespace game {

// Template of one button of the ability bar.
inline constexpr const char* kAbilityButtonTemplate = "AbilityButton";

// Registers the deck abilities' templates under the names the ability records give
// ("BallonAbility", "DinamitAbility", "FireAbility", "PortalAbility", "SlowZoneAbility") and
// the ability bar's button.
void RegisterAbilityPrefabs(engine::World& world);

}  // namespace game
