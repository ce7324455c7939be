#pragma once

#include "engine/core/math.h"

// The battle interface's colours, shared by every layout so that the popups, the HUD and the
// loading screen stay one style. Sprites carry their own colours; these tint plain fills
// (headless runs draw no sprites), texts and icons.
namespace game::palette {

// The popups' dark wooden panel, a touch see-through.
inline constexpr engine::Color kPanel{0.27f, 0.2f, 0.15f, 0.97f};
// The gold of buttons and of the loading bar's fill.
inline constexpr engine::Color kButton{0.91f, 0.76f, 0.35f, 1.0f};
// Dark brown text on gold and cream.
inline constexpr engine::Color kInk{0.23f, 0.16f, 0.12f, 1.0f};
// Titles and stars.
inline constexpr engine::Color kTitle{1.0f, 0.84f, 0.2f, 1.0f};
inline constexpr engine::Color kGold{0.95f, 0.76f, 0.19f, 1.0f};
inline constexpr engine::Color kGem{0.45f, 0.85f, 0.95f, 1.0f};

}  // namespace game::palette
