/*
 * Builds the mini shop and the purchase result popup, each on its own canvas with a fixed sorting
 * order. Both builders attach the view component first, store pointers to the parts as they are
 * made, and switch the screen off last. The mini shop reuses the shared product card, while the
 * result popup holds a success panel and a failure panel in the same place under one continue
 * button. Texts and icons that depend on the product start as placeholders for the view to fill.
 */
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
using palette::kPanel;
using palette::kTitle;

constexpr int kMiniShopItems = 3;
// With cards 300 wide this leaves 80 between neighbours. The outer cards are centred at -380 and
// 380 and end 530 from the middle, inside the panel's half width of 650; a fourth card would not
// fit.
constexpr float kMiniShopCardSpacing = 380.0f;

// One line of a result: an icon and its amount.
RectTransform& ResultLine(engine::World& world, RectTransform& parent, const std::string& name,
                          engine::Ref<engine::UiImage>& icon, engine::Ref<engine::Label>& amount) {
  // The zero offset is only a start, as the row's layout group positions its lines. Icon and
  // amount are handed back through the reference parameters, so one helper serves both products.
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
  // The gold title is the starting text; titleText is kept so that the view can change it.
  view.titleText = &Localized(world, panel, "Title", PopupMiniShop::kTitleGoldKey,
                              "Not enough gold", 64, {0, 280}, {1000, 100}, kTitle);
  for (int i = 0; i < kMiniShopItems; ++i) {
    // The cards are added from left to right, so index 0 in the list is the left one. With the
    // shop button they sit at y 10 and end at -200, clear of the button's top at -240; without it
    // they drop to -40 to fill the space.
    view.shoptems.emplace_back(&BuildShopCard(
        world, panel, "Item" + std::to_string(i), ShopCardKind::Plain,
        {static_cast<float>(i - 1) * kMiniShopCardSpacing, withOpenShop ? 10.0f : -40.0f},
        {300, 420}));
  }
  view.closeButton =
      &ArtButton(world, panel, "Close", "ui/button_close", kButton, {600, 320}, {96, 96});
  // Without a shop screen openShopButton is left as the component made it, so code using it must
  // allow for no button.
  if (withOpenShop) {
    view.openShopButton =
        &PopupButton(world, panel, "OpenShop", "BUTTON_OPEN_SHOP", "Shop", {0, -290}, {420, 100});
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

  // Success and failure cover the same rectangle and both are left active here, so whoever shows
  // the popup has to switch one of them off.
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
  // Two lines of 330 and this gap take 690 of the row's 740, so an offer pack's two products fit
  // on one line.
  row.SetSpacing(30);
  ResultLine(world, products, "First", view.iconProduct, view.amountProduct);
  // The whole line is kept, not just its icon and amount: switching it off takes it out of the
  // row, and the first product moves to the middle.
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

  // Placed on the panel rather than inside success or failure, so the same button closes either
  // result.
  view.continueButton = &PopupButton(world, panel, "Continue", "BUTTON_PURCHASE_CONTINUE",
                                     "Continue", {0, -220}, {340, 100});
  screen.gameObject().SetActive(false);
  return view;
}

}  // namespace game
