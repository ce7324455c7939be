/*
 * Makes the gold button, the shrinking caption and the ad badge that the dungeon's layouts are put
 * together from. Buttons and captions are returned so the caller can wire them into a view; a
 * badge is finished once placed. Action calls ButtonArt itself, while layouts whose button holds a
 * price call ButtonArt directly.
 */
#include "game/scenes/dungeon_layout_parts.h"

#include "engine/core/world.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/scenes/layout_kit.h"

namespace game::dungeon_layout {

namespace {

// Border of the sliced button sprite, in its SVG pixels.
constexpr engine::UiImage::Border kButtonBorder{32, 32, 32, 32};
constexpr engine::Color kBadge{0.85f, 0.26f, 0.23f, 1.0f};

}  // namespace

engine::UiImage& ButtonArt(engine::World& world, engine::RectTransform& rect) {
  return SlicedArt(world, rect, "ui/popup_button", palette::kButton, kButtonBorder);
}

engine::Button& Action(engine::World& world, engine::RectTransform& parent, const std::string& name,
                       const std::string& key, const std::string& caption, engine::Vec2 offset,
                       engine::Vec2 size, int fontSize) {
  engine::RectTransform& rect = Place(world, name, parent, offset, size);
  engine::UiImage& image = ButtonArt(world, rect);
  auto& button = rect.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  Localized(world, rect, "Caption", key, caption, fontSize, {0, 4}, size, palette::kInk);
  return button;
}

engine::LocalizedLabel& Caption(engine::World& world, engine::RectTransform& parent,
                                const std::string& name, const std::string& key,
                                const std::string& text, int fontSize, engine::Vec2 offset,
                                engine::Vec2 box, engine::Color color) {
  engine::LocalizedLabel& caption =
      Localized(world, parent, name, key, text, fontSize, offset, box, color);
  // Half the asked size is the floor, in whole numbers: a 66 caption may shrink to 33.
  caption.gameObject().GetComponent<engine::Label>()->SetAutoSize(true, fontSize / 2, fontSize);
  return caption;
}

void Badge(engine::World& world, engine::RectTransform& button, const std::string& text) {
  // The badge's centre sits 10 units in from the corner: (150, 50) on a 320 by 120 button, so the
  // 76-unit disc hangs 28 past both edges. The size is read once, so the button must have its
  // final size by now.
  const float x = button.size().x * 0.5f - 10.0f;
  const float y = button.size().y * 0.5f - 10.0f;
  engine::RectTransform& badge = Place(world, "Bonus", button, {x, y}, {76, 76});
  Art(world, badge, "dungeon/badge", kBadge, false);
  Text(world, badge, "Text", text, 34, {0, 2}, {76, 76}).SetBold(true);
}

}  // namespace game::dungeon_layout
