#include "game/scenes/shop_popups_layout.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/box_layout_group.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/data/app_data.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"
#include "game/scenes/shop_card_layout.h"
#include "game/shop_ui/popup_mini_shop.h"
#include "game/shop_ui/popup_purchase_result.h"
#include "game/shop_ui/shop_item.h"

namespace game {

namespace {

using engine::RectTransform;
using palette::kButton;
using palette::kInk;
using palette::kPanel;
using palette::kTitle;

constexpr engine::UiImage::Border kButtonBorder{32, 32, 32, 32};
constexpr int kMiniShopItems = 3;
constexpr float kMiniShopCardSpacing = 380.0f;

// A gold button with `caption` (a "Localization" key, unless `key` is empty).
engine::Button& GoldButton(engine::World& world, RectTransform& parent, const std::string& name,
                           engine::Vec2 offset, engine::Vec2 size, const std::string& key,
                           const std::string& caption) {
  RectTransform& rect = Place(world, name, parent, offset, size);
  engine::UiImage& face = SlicedArt(world, rect, "ui/popup_button", kButton, kButtonBorder);
  auto& button = rect.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&face);
  const int fontSize = static_cast<int>(size.y * 0.46f);
  if (key.empty()) {
    Text(world, rect, "Caption", caption, fontSize, {0, 4}, size, kInk);
  } else {
    Localized(world, rect, "Caption", key, caption, fontSize, {0, 4}, {size.x - 20, size.y}, kInk);
  }
  return button;
}

// One line of a result: an icon and its amount.
RectTransform& ResultLine(engine::World& world, RectTransform& parent, const std::string& name,
                          engine::Ref<engine::UiImage>& icon, engine::Ref<engine::Label>& amount) {
  RectTransform& line = Place(world, name, parent, {0, 0}, {330, 150});
  icon = &Icon(world, line, "Icon", "", {-85, 0}, {150, 150});
  amount = &Text(world, line, "Amount", "0", 52, {80, 0}, {170, 80});
  return line;
}

}  // namespace

PopupMiniShop& BuildMiniShopPopup(engine::World& world, bool withOpenShop) {
  RectTransform& screen = Screen(world, "MiniShopCanvas", "PopupMiniShop");
  SetScreenOrder(screen, kMiniShopCanvasOrder);
  auto& view = screen.gameObject().AddComponent<PopupMiniShop>();
  RectTransform& panel = Place(world, "Popup", screen, {0, 0}, {1300, 720});
  Art(world, panel, "shop/mini_panel", kPanel, true, ArtFit::Stretch);
  view.popup = &panel;
  view.titleText = &Localized(world, panel, "Title", PopupMiniShop::kTitleGoldKey,
                              "Not enough gold", 64, {0, 280}, {1000, 100}, kTitle);
  for (int i = 0; i < kMiniShopItems; ++i) {
    view.shoptems.emplace_back(&BuildShopCard(
        world, panel, "Item" + std::to_string(i), ShopCardKind::Plain,
        {static_cast<float>(i - 1) * kMiniShopCardSpacing, withOpenShop ? 10.0f : -40.0f},
        {300, 420}));
  }
  view.closeButton = &GoldButton(world, panel, "Close", {600, 320}, {90, 90}, "", "X");
  if (withOpenShop) {
    view.openShopButton =
        &GoldButton(world, panel, "OpenShop", {0, -290}, {420, 100}, "BUTTON_OPEN_SHOP", "Shop");
  }
  screen.gameObject().SetActive(false);
  return view;
}

PopupPurchaseResult& BuildPurchaseResultPopup(engine::World& world) {
  RectTransform& screen = Screen(world, "PurchaseResultCanvas", "PopupPurchaseResult");
  SetScreenOrder(screen, kPurchaseResultCanvasOrder);
  auto& view = screen.gameObject().AddComponent<PopupPurchaseResult>();
  RectTransform& panel = Place(world, "Popup", screen, {0, 0}, {820, 620});
  Art(world, panel, "shop/result_panel", kPanel, true, ArtFit::Stretch);
  view.popup = &panel;

  RectTransform& success = Place(world, "Success", panel, {0, 0}, {820, 620});
  view.successPanel = &success.gameObject();
  Localized(world, success, "Title", "TITLE_PURCHASE_SUCCESS", "Purchase complete", 60, {0, 230},
            {740, 90}, kTitle);
  Icon(world, success, "Mark", "shop/result_ok", {0, 120}, {110, 110});
  // One product in the middle; an offer pack's gold beside its gems (the row centres what
  // it shows).
  RectTransform& products = Place(world, "Products", success, {0, -20}, {740, 150});
  auto& row = products.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  row.SetChildAlignment(engine::LayoutAlignment::MiddleCenter);
  row.SetSpacing(30);
  ResultLine(world, products, "First", view.iconProduct, view.amountProduct);
  view.secondProduct =
      &ResultLine(world, products, "Second", view.secondIconProduct, view.secondAmountProduct)
           .gameObject();

  RectTransform& failure = Place(world, "Failure", panel, {0, 0}, {820, 620});
  view.unSuccessPanel = &failure.gameObject();
  Localized(world, failure, "Title", "TITLE_PURCHASE_FAILED", "Purchase failed", 60, {0, 230},
            {740, 90}, kTitle);
  Icon(world, failure, "Mark", "shop/result_fail", {0, 70}, {150, 150});
  Localized(world, failure, "Text", "TEXT_PURCHASE_FAILED", "Nothing was charged.", 40, {0, -70},
            {700, 120});

  view.continueButton =
      &GoldButton(world, panel, "Continue", {0, -220}, {340, 100}, "BUTTON_PURCHASE_CONTINUE", "Continue");
  screen.gameObject().SetActive(false);
  return view;
}

}  // namespace game
