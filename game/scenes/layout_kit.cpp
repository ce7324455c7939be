/*
 * Builds interface elements in code for the scene layouts: the helpers create or decorate game
 * objects in the world and return references to the element or component concerned. Most paths
 * start in Place, which makes an anchored rectangle, and then add an image, a label or a button to
 * that rectangle's object. Art and SlicedArt choose between a sprite and a plain colour by whether
 * the world has a render system, so the same layout can be built without one. PopupButton and
 * ArtButton join these pieces, with the image as the button's target graphic.
 */
#include "game/scenes/layout_kit.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/locale/localized_label.h"
#include "engine/render/render_system.h"
#include "engine/ui/box_layout_group.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/prefabs/sprite_loading.h"
#include "game/scenes/palette.h"

namespace game {

namespace {

using engine::RectTransform;

// Worlds that draw nothing (most tests) have no render system: no sprite can be loaded there,
// so art shows its plain fallback colour instead, and fitting or slicing would mean nothing.
bool DrawsSprites(engine::World& world) {
  return world.GetSystem<engine::RenderSystem>() != nullptr;
}

// The consumables' pictures in gift order, and their plain colours where nothing draws.
constexpr std::array<const char*, kGiftCount> kGiftPictures = {
    "consumables/boost_money", "consumables/shirinker", "consumables/boost_turret"};
// Read with the same index as kGiftPictures, so a change of order in one table needs the same
// change in the other.
constexpr std::array<engine::Color, kGiftCount> kGiftColors = {
    {{0.25f, 0.6f, 0.29f, 1.0f}, {0.48f, 0.31f, 0.64f, 1.0f}, {0.85f, 0.26f, 0.23f, 1.0f}}};

}  // namespace

// One point serves as both anchor and pivot, so the offset is measured between matching points.
// With anchor {1, 1} and offset {-24, -24} the element's top-right corner lies 24 left of and 24
// below its parent's.
RectTransform& Place(engine::World& world, const std::string& name, RectTransform& parent,
                     engine::Vec2 offset, engine::Vec2 size, engine::Vec2 anchor) {
  RectTransform& rect = RectTransform::Create(world, name, &parent);
  // Both anchors meet at one point, so the element does not stretch with its parent and the size
  // delta is its full size.
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(offset);
  return rect;
}

RectTransform& Row(engine::World& world, const std::string& name, RectTransform& parent,
                   engine::Vec2 offset, engine::Vec2 size, float spacing) {
  // No anchor is passed, so the offset counts from the parent's centre.
  RectTransform& row = Place(world, name, parent, offset, size);
  auto& layout = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout.SetSpacing(spacing);
  layout.SetChildAlignment(engine::LayoutAlignment::MiddleCenter);
  return row;
}

RectTransform& Screen(engine::World& world, const std::string& canvasName,
                      const std::string& name) {
  engine::Canvas& canvas = engine::Canvas::Create(world, canvasName);
  RectTransform& screen = RectTransform::Create(world, name, &canvas.rectTransform());
  screen.StretchToParent();
  // This image is what catches the presses, so it has to stay blocking whatever its colour.
  Fill(screen, kScreenDim, true);
  return screen;
}

engine::UiImage& Fill(RectTransform& rect, engine::Color color, bool blocks) {
  auto& image = rect.gameObject().AddComponent<engine::UiImage>();
  image.SetColor(color);
  image.SetRaycastTarget(blocks);
  return image;
}

engine::UiImage& Picture(engine::World& world, RectTransform& rect, std::string_view sprite) {
  auto& image = rect.gameObject().AddComponent<engine::UiImage>();
  // An empty name skips the loading and leaves a bare image.
  if (!sprite.empty()) SetSprite(world, image, sprite);
  image.SetRaycastTarget(false);
  return image;
}

engine::UiImage& Icon(engine::World& world, RectTransform& parent, const std::string& name,
                      std::string_view sprite, engine::Vec2 offset, engine::Vec2 size) {
  engine::UiImage& image = Picture(world, Place(world, name, parent, offset, size), sprite);
  // The size is a bounding box: a sprite twice as wide as tall shows as 80 by 40 in an 80 by 80
  // box.
  image.SetPreserveAspect(true);
  return image;
}

engine::UiImage& Art(engine::World& world, RectTransform& rect, std::string_view sprite,
                     engine::Color fallback, bool blocks, ArtFit fit) {
  auto& image = rect.gameObject().AddComponent<engine::UiImage>();
  // Set before the early return, so an element blocks presses alike with and without sprites.
  image.SetRaycastTarget(blocks);
  if (!DrawsSprites(world)) {
    image.SetColor(fallback);
    return image;
  }
  SetSprite(world, image, sprite);
  if (fit == ArtFit::KeepAspect) image.SetPreserveAspect(true);
  return image;
}

engine::UiImage& SlicedArt(engine::World& world, RectTransform& rect, std::string_view sprite,
                           engine::Color fallback, const engine::UiImage::Border& border,
                           bool blocks) {
  // Stretch keeps Art from preserving the aspect, which would stop the slices from filling a
  // rectangle of other proportions.
  engine::UiImage& image = Art(world, rect, sprite, fallback, blocks, ArtFit::Stretch);
  if (DrawsSprites(world)) {
    image.SetType(engine::UiImage::Type::Sliced);
    image.SetBorder(border);
  }
  return image;
}

engine::Label& Text(engine::World& world, RectTransform& parent, const std::string& name,
                    const std::string& text, int fontSize, engine::Vec2 offset, engine::Vec2 box,
                    engine::Color color) {
  RectTransform& rect = Place(world, name, parent, offset, box);
  auto& label = rect.gameObject().AddComponent<engine::Label>();
  label.SetText(text);
  label.SetFontSize(fontSize);
  label.SetColor(color);
  label.SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  label.SetRaycastTarget(false);
  return label;
}

engine::LocalizedLabel& Localized(engine::World& world, RectTransform& parent,
                                  const std::string& name, const std::string& key,
                                  const std::string& text, int fontSize, engine::Vec2 offset,
                                  engine::Vec2 box, engine::Color color) {
  engine::Label& label = Text(world, parent, name, text, fontSize, offset, box, color);
  // The binding shares the label's object, which is how the second ShrinkToFit finds the label.
  auto& localized = label.gameObject().AddComponent<engine::LocalizedLabel>();
  localized.SetKey(key);
  return localized;
}

engine::Label& ShrinkToFit(engine::Label& label) {
  // The current font size becomes the upper limit, so the size must be set before this call. The
  // half is an integer division: 44 gives a range of 22 to 44.
  label.SetAutoSize(true, label.fontSize() / 2, label.fontSize());
  return label;
}

engine::LocalizedLabel& ShrinkToFit(engine::LocalizedLabel& text) {
  // A binding without a label on its object comes back unchanged.
  if (auto* label = text.gameObject().GetComponent<engine::Label>()) ShrinkToFit(*label);
  return text;
}

engine::Button& PopupButton(engine::World& world, RectTransform& parent, const std::string& name,
                            const std::string& key, const std::string& text, engine::Vec2 offset,
                            engine::Vec2 size) {
  RectTransform& rect = Place(world, name, parent, offset, size);
  // The art blocks presses by default, which lets the button be hit; the caption over it lets them
  // through.
  engine::UiImage& image =
      SlicedArt(world, rect, "ui/popup_button", palette::kButton, kPopupButtonBorder);
  auto& button = rect.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  // The caption keeps clear of the rounded ends and sits on the face above the lip.
  ShrinkToFit(Localized(world, rect, "Caption", key, text, 44, {0, 4}, {size.x - 40, size.y},
                        palette::kInk));
  return button;
}

engine::Button& ArtButton(engine::World& world, RectTransform& parent, const std::string& name,
                          std::string_view sprite, engine::Color fallback, engine::Vec2 offset,
                          engine::Vec2 size) {
  RectTransform& rect = Place(world, name, parent, offset, size);
  engine::UiImage& image = Art(world, rect, sprite, fallback);
  auto& button = rect.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  return button;
}

engine::GameObject& GiftPicture(engine::World& world, RectTransform& parent, int index,
                                engine::Vec2 size) {
  // A negative index becomes a huge unsigned value, so at() throws std::out_of_range for it just
  // as for 3 and above.
  const auto slot = static_cast<std::size_t>(index);
  RectTransform& gift = Place(world, "Gift" + std::to_string(index), parent, {}, size);
  Art(world, gift, kGiftPictures.at(slot), kGiftColors.at(slot), false);
  gift.gameObject().SetActive(false);
  return gift.gameObject();
}

}  // namespace game
