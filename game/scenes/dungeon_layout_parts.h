#pragma once

#include <string>

#include "engine/core/math.h"
#include "game/scenes/palette.h"

namespace engine {
class Button;
class UiImage;
class LocalizedLabel;
class RectTransform;
class World;
}  // namespace engine

namespace game::dungeon_layout {

// What the dungeon lobby's and run popups' layouts share: the cards and rows a shade lighter
// than the panels, the skull's bone white, and three kinds of element.
inline constexpr engine::Color kCard{0.36f, 0.27f, 0.2f, 1.0f};
inline constexpr engine::Color kSkull{0.85f, 0.8f, 0.9f, 1.0f};

// The gold button art over `rect`, catching presses.
engine::UiImage& ButtonArt(engine::World& world, engine::RectTransform& rect);

// A gold button with a localised caption.
engine::Button& Action(engine::World& world, engine::RectTransform& parent, const std::string& name,
                       const std::string& key, const std::string& caption, engine::Vec2 offset,
                       engine::Vec2 size, int fontSize = 44);

// A caption that shrinks to fit its box: some languages run much longer than others.
engine::LocalizedLabel& Caption(engine::World& world, engine::RectTransform& parent,
                                const std::string& name, const std::string& key,
                                const std::string& text, int fontSize, engine::Vec2 offset,
                                engine::Vec2 box, engine::Color color = palette::kTitle);

// A round red badge on a button's top-right corner, for an ad's bonus ("+1", "×2").
void Badge(engine::World& world, engine::RectTransform& button, const std::string& text);

}  // namespace game::dungeon_layout
