#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/ui/ui_image.h"

namespace engine {
class Button;
class RectTransform;
class Slider;
class World;
}  // namespace engine

namespace game {

// Pieces shared by the layouts of the home's missions, calendar, guides and settings popups.

// The cards' parchment and the done marks' green, where nothing draws sprites.
inline constexpr engine::Color kParchment{0.97f, 0.93f, 0.82f, 1.0f};
inline constexpr engine::Color kDoneGreen{0.37f, 0.68f, 0.29f, 1.0f};
// The round close button at a panel's top-right corner.
engine::Button& CloseButton(engine::World& world, engine::RectTransform& panel,
                            engine::Vec2 offset);

// A popup's panel `size` big drawn by `sprite`, catching presses.
engine::RectTransform& PopupPanel(engine::World& world, engine::RectTransform& parent,
                                  std::string_view sprite, engine::Vec2 offset, engine::Vec2 size);

// A horizontal bar from `track` (sliced) filled by `fill`, with an optional round handle: a
// slider the player drags when `interactive`, else a progress bar.
engine::Slider& Bar(engine::World& world, engine::RectTransform& parent, const std::string& name,
                    engine::Vec2 offset, engine::Vec2 size, std::string_view track,
                    std::string_view fill, std::string_view handle, bool interactive);

}  // namespace game
