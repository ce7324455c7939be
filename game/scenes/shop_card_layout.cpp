/*
 * Builds one product card from a base design and fills in the pointers its ShopItem works through.
 * The card's kind picks the component class, while the parts are the same for all kinds. Icon,
 * amount and price start empty, so a card shows no product until they are filled. A separate
 * helper sets the sorting order of the canvas that holds a given screen.
 */
#include "game/scenes/shop_card_layout.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"
#include "game/shop_ui/shop_item.h"

namespace game {

namespace {

using engine::RectTransform;

constexpr engine::Color kCard{0.36f, 0.27f, 0.2f, 1.0f};

ShopItem& AddItem(engine::GameObject& object, ShopCardKind kind) {
  // Plain leaves the switch and gets the base ShopItem below, as would a value outside the enum.
  switch (kind) {
    case ShopCardKind::Gold:
      return object.AddComponent<GoldShopItem>();
    case ShopCardKind::Gem:
      return object.AddComponent<GemShopItem>();
    case ShopCardKind::Plain:
      break;
  }
  return object.AddComponent<ShopItem>();
}

}  // namespace

ShopItem& BuildShopCard(engine::World& world, RectTransform& parent, const std::string& name,
                        ShopCardKind kind, engine::Vec2 offset, engine::Vec2 size) {
  // Laid out for a 300 x 420 card and scaled to the one asked for, each way on its own.
  const float s = size.x / 300.0f;
  const float t = size.y / 420.0f;
  RectTransform& card = Place(world, name, parent, offset, size);
  Art(world, card, "shop/card", kCard, true, ArtFit::Stretch);
  ShopItem& item = AddItem(card.gameObject(), kind);
  // The smaller scale keeps square art square and text inside its box. A 360 x 320 card has s =
  // 1.2 and t = 0.76, so u = 0.76: the picture is about 145 wide and the amount's font size is 44
  // * u, cut to 33.
  const float u = std::min(s, t);  // for what keeps its proportions
  const float picture = 190 * u;
  item.icon = &Icon(world, card, "Icon", "", {0, 75 * t}, {picture, picture});
  item.amountText =
      &Text(world, card, "Amount", "", static_cast<int>(44 * u), {0, -60 * t}, {280 * s, 60 * t});
  RectTransform& buy = Place(world, "Buy", card, {0, -150 * t}, {240 * s, 90 * t});
  engine::UiImage& face =
      SlicedArt(world, buy, "ui/popup_button", palette::kButton, kPopupButtonBorder);
  auto& button = buy.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&face);
  item.purchaseButton = &button;
  item.priceText = &Text(world, buy, "Price", "", static_cast<int>(40 * u), {0, 2 * t},
                         {230 * s, 80 * t}, palette::kInk);
  // A child of the buy button, centred over the price; it starts hidden and is switched through
  // loadingPrice.
  RectTransform& loading = Place(world, "Loading", buy, {0, 0}, {50 * u, 62 * u});
  Art(world, loading, "shop/loading", palette::kInk, false);
  loading.gameObject().SetActive(false);
  item.loadingPrice = &loading.gameObject();
  return item;
}

void SetScreenOrder(RectTransform& screen, int order) {
  // The walk starts at the screen itself and stops at the nearest canvas, so outer canvases keep
  // their order. With no canvas on the way up, nothing changes.
  for (engine::Transform* t = &screen.transform(); t != nullptr; t = t->parent()) {
    if (auto* canvas = t->gameObject().GetComponent<engine::Canvas>()) {
      canvas->SetSortingOrder(order);
      return;
    }
  }
}

}  // namespace game
