#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/ui/ui_image.h"

namespace engine {
class Button;
class GameObject;
class Label;
class LocalizedLabel;
class RectTransform;
class World;
}  // namespace engine

namespace game {

// The building blocks of the scenes' interface layouts. Offsets and sizes are the canvas's
// reference pixels; every element returned belongs to its new object in the world.

// The dimmed backdrop behind a full-screen popup.
inline constexpr engine::Color kScreenDim{0.0f, 0.0f, 0.0f, 0.6f};
// The anchor (and pivot) of an element centred in its parent.
inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};

// The popups' gold button: its size, and the border of its sliced art in SVG pixels.
inline constexpr engine::Vec2 kPopupButtonSize{320, 110};
inline constexpr engine::UiImage::Border kPopupButtonBorder{32, 32, 32, 32};
// The win-streak gifts: the money boost, then the shrinker, then the turret boost.
inline constexpr int kGiftCount = 3;

// How unsliced art covers its element.
enum class ArtFit : std::uint8_t { KeepAspect, Stretch };

// A new element `name` under `parent`, anchored at `anchor` (0..1 each way) with its pivot
// there, `offset` away from that point and `size` big.
engine::RectTransform& Place(engine::World& world, const std::string& name,
                             engine::RectTransform& parent, engine::Vec2 offset, engine::Vec2 size,
                             engine::Vec2 anchor = kCentre);

// A new element whose active children stand side by side, `spacing` apart, centred in it: a
// hidden child leaves no gap.
engine::RectTransform& Row(engine::World& world, const std::string& name,
                           engine::RectTransform& parent, engine::Vec2 offset, engine::Vec2 size,
                           float spacing);

// A full-screen holder `name` on a canvas of its own, `canvasName`, dimmed by kScreenDim and
// catching every press meant for the interface below.
engine::RectTransform& Screen(engine::World& world, const std::string& canvasName,
                              const std::string& name);

// A plain `color` image over `rect`, catching presses only when `blocks`.
engine::UiImage& Fill(engine::RectTransform& rect, engine::Color color, bool blocks = false);

// A white image of `sprite` (none when empty) over `rect`, never catching presses; it stays
// plain white when nothing draws sprites.
engine::UiImage& Picture(engine::World& world, engine::RectTransform& rect,
                         std::string_view sprite);

// A new element holding a Picture of `sprite` at the sprite's proportions within `size`.
engine::UiImage& Icon(engine::World& world, engine::RectTransform& parent, const std::string& name,
                      std::string_view sprite, engine::Vec2 offset, engine::Vec2 size);

// A white-tinted image of `sprite` over `rect`, fitted by `fit`, catching presses when
// `blocks`; a plain `fallback` fill when nothing draws sprites (headless runs).
engine::UiImage& Art(engine::World& world, engine::RectTransform& rect, std::string_view sprite,
                     engine::Color fallback, bool blocks = true, ArtFit fit = ArtFit::KeepAspect);

// Art of `sprite` sliced by `border` (the sprite's SVG pixels), catching presses when `blocks`.
engine::UiImage& SlicedArt(engine::World& world, engine::RectTransform& rect,
                           std::string_view sprite, engine::Color fallback,
                           const engine::UiImage::Border& border, bool blocks = true);

// A new element holding `text`, `fontSize` high, centred both ways in `box`, in `color`,
// never catching presses.
engine::Label& Text(engine::World& world, engine::RectTransform& parent, const std::string& name,
                    const std::string& text, int fontSize, engine::Vec2 offset, engine::Vec2 box,
                    engine::Color color = engine::Color::White());

// A Text showing `key` of the "Localization" table; `text` stands until the table is read.
engine::LocalizedLabel& Localized(engine::World& world, engine::RectTransform& parent,
                                  const std::string& name, const std::string& key,
                                  const std::string& text, int fontSize, engine::Vec2 offset,
                                  engine::Vec2 box, engine::Color color = engine::Color::White());

// Lets `label` shrink to half its size, so that a long language still fits its box. Persian and
// Arabic lines stand about twice the font size tall: a box lower than that shrinks them.
engine::Label& ShrinkToFit(engine::Label& label);
// The same for the label a localised text binding feeds.
engine::LocalizedLabel& ShrinkToFit(engine::LocalizedLabel& text);

// A popup's gold button `name`: the sliced "ui/popup_button" art, tinted by the button's state,
// with the caption `key` (`text` until the table is read) in dark ink, shrinking to fit.
engine::Button& PopupButton(engine::World& world, engine::RectTransform& parent,
                            const std::string& name, const std::string& key,
                            const std::string& text, engine::Vec2 offset,
                            engine::Vec2 size = kPopupButtonSize);

// A button `name` drawn entirely by its art `sprite` (round icon buttons), tinted by its state.
engine::Button& ArtButton(engine::World& world, engine::RectTransform& parent,
                          const std::string& name, std::string_view sprite, engine::Color fallback,
                          engine::Vec2 offset, engine::Vec2 size);

// A hidden picture "Gift<index>" under `parent` of win-streak gift `index` (gift order), the
// consumable's own picture.
engine::GameObject& GiftPicture(engine::World& world, engine::RectTransform& parent, int index,
                                engine::Vec2 size);

}  // namespace game
