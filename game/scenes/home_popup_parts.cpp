/*
 * Makes the close button, popup panel and slider bar that several home popups share, so that their
 * sprites, fallback colours and sizes are set in one place. Each function creates its objects
 * under the given parent and returns the part a caller needs to wire.
 */
#include "game/scenes/home_popup_parts.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"

namespace game {

namespace {

// Border of the sliced bar sprites, in their SVG pixels.
constexpr engine::UiImage::Border kBarBorder{20, 20, 20, 20};
constexpr engine::Color kTrack{0.2f, 0.14f, 0.1f, 1.0f};
constexpr engine::Color kFill{0.45f, 0.8f, 0.35f, 1.0f};

}  // namespace

engine::Button& CloseButton(engine::World& world, engine::RectTransform& panel,
                            engine::Vec2 offset) {
  return ArtButton(world, panel, "Close", "home/button_close", palette::kButton, offset,
                   {110, 110});
}

engine::RectTransform& PopupPanel(engine::World& world, engine::RectTransform& parent,
                                  std::string_view sprite, engine::Vec2 offset, engine::Vec2 size) {
  engine::RectTransform& panel = Place(world, "Panel", parent, offset, size);
  Art(world, panel, sprite, palette::kPanel, true, ArtFit::Stretch);
  return panel;
}

// Nests the parts as track, then fill area, then fill, with the Slider on the track's own object.
// Moving or hiding the returned slider's object therefore affects the whole bar.
engine::Slider& Bar(engine::World& world, engine::RectTransform& parent, const std::string& name,
                    engine::Vec2 offset, engine::Vec2 size, std::string_view track,
                    std::string_view fill, std::string_view handle, bool interactive) {
  engine::RectTransform& rect = Place(world, name, parent, offset, size);
  SlicedArt(world, rect, track, kTrack, kBarBorder, interactive);
  auto& slider = rect.gameObject().AddComponent<engine::Slider>();
  slider.SetInteractable(interactive);
  engine::RectTransform& area = Place(world, "Fill Area", rect, {}, {});
  area.StretchToParent();
  engine::RectTransform& bar = Place(world, "Fill", area, {}, {});
  bar.StretchToParent();
  // Neither the fill nor the knob catches presses; only the track does, and only when the bar is
  // interactive.
  SlicedArt(world, bar, fill, kFill, kBarBorder, false);
  slider.SetFillRect(&bar);
  if (!handle.empty()) {
    // The knob is a square 1.8 times the bar's height, so a bar 40 high gets one of 72 by 72.
    // Without a handle sprite no knob is made and the slider has no handle rect.
    engine::RectTransform& knob = Place(world, "Handle", rect, {}, {size.y * 1.8f, size.y * 1.8f});
    Art(world, knob, handle, palette::kButton, false);
    slider.SetHandleRect(&knob);
  }
  return slider;
}

}  // namespace game
