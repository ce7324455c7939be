#pragma once

namespace engine {
class World;
}  // namespace engine

namespace game {

// Templates of the upgrade screen: the ability tab's button, the ability card with its three
// faces and the tower level's buy panel. The deck tab's cards are the home's ability cards.
inline constexpr const char* kAbilityTabButtonTemplate = "AbilityTabButton";
inline constexpr const char* kAbilityItemTemplate = "AbilityItemUI";
inline constexpr const char* kPurchaseTowerTemplate = "PurchaseTowerUI";

// Registers the templates above with the world.
void RegisterUpgradePrefabs(engine::World& world);

}  // namespace game
