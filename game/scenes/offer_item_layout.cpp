/*
 * Builds one offer card from a table of positions, where the wide flag picks the row or the column
 * and also the font sizes and box widths that differ. Both layouts run through the same code, so
 * they have the same parts in the same order. The OfferPackItem on the card receives pointers to
 * the parts it fills in later. The prices form a layer beside the buy button and not inside it,
 * which lets them be hidden together while the loading mark shows on the button.
 */
#include "game/scenes/offer_item_layout.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"
#include "game/shop_ui/offer_pack_item.h"

namespace game {

namespace {

using engine::RectTransform;

constexpr engine::Color kCard{0.36f, 0.27f, 0.2f, 1.0f};
constexpr engine::Color kRibbon{0.85f, 0.26f, 0.23f, 1.0f};
constexpr engine::Color kStruck{0.8f, 0.72f, 0.6f, 1.0f};

// Where each part sits in one layout.
struct OfferParts {
  // The offsets below are from the card's centre, and the picture value is the side of a square
  // used for both the gems and the gold.
  engine::Vec2 size;
  engine::Vec2 title, ribbon, gem, gold, gemAmount, goldAmount, timer, original, buy;
  float picture;
};

// The values are matched to the fields by position alone, so a field added or moved must be
// changed in both tables. Here the 200 wide pictures at -330 and -90 leave a gap of 40.
constexpr OfferParts kWide{kWideOfferSize, {-150, 220},  {400, 230},  {-330, 20},
                           {-90, 20},      {-330, -120}, {-90, -120}, {260, 90},
                           {260, -10},     {260, -130},  200};
// The ribbon is 180 wide and centred at 95, so it reaches 185 and hangs 25 over the card's right
// edge at 160.
constexpr OfferParts kNarrow{kNarrowOfferSize, {0, 245},  {95, 175}, {-70, 100},
                             {70, 100},        {-70, 10}, {70, 10},  {0, -60},
                             {0, -130},        {0, -220}, 120};

}  // namespace

OfferPackItem& BuildOfferItem(engine::World& world, RectTransform& parent, const std::string& name,
                              engine::Vec2 offset, bool wide) {
  const OfferParts& at = wide ? kWide : kNarrow;
  RectTransform& card = Place(world, name, parent, offset, at.size);
  Art(world, card, wide ? "shop/offer_card_wide" : "shop/offer_card", kCard, true, ArtFit::Stretch);
  auto& item = card.gameObject().AddComponent<OfferPackItem>();
  const float titleWidth = wide ? 640.0f : 290.0f;
  item.titleOfferPack = &Localized(world, card, "Title", "", "", wide ? 56 : 40, at.title,
                                   {titleWidth, 80}, palette::kTitle);

  RectTransform& ribbon = Place(world, "Discount", card, at.ribbon, {180, 90});
  Art(world, ribbon, "shop/discount", kRibbon, false, ArtFit::Stretch);
  item.discountText =
      &Localized(world, ribbon, "Text", OfferPackItem::kDiscountKey, "", 30, {0, 2}, {160, 70});

  const engine::Vec2 picture{at.picture, at.picture};
  item.gemImage = &Icon(world, card, "GemImage", "", at.gem, picture);
  item.goldImage = &Icon(world, card, "GoldImage", "", at.gold, picture);
  item.amountGemText = &Text(world, card, "GemAmount", "", wide ? 44 : 32, at.gemAmount,
                             {wide ? 230.0f : 150.0f, 60}, palette::kGem);
  item.amountGoldText = &Text(world, card, "GoldAmount", "", wide ? 44 : 32, at.goldAmount,
                              {wide ? 230.0f : 150.0f, 60}, palette::kGold);
  item.timer = &Text(world, card, "Timer", "00h 00m", wide ? 44 : 34, at.timer,
                     {wide ? 420.0f : 290.0f, 60});

  RectTransform& buy = Place(world, "Buy", card, at.buy, {wide ? 320.0f : 260.0f, 100});
  engine::UiImage& face =
      SlicedArt(world, buy, "ui/popup_button", palette::kButton, kPopupButtonBorder);
  auto& button = buy.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&face);
  item.buyButton = &button;
  // A child of the button, so it follows the button's place in either layout. It starts hidden,
  // with the prices showing.
  RectTransform& loading = Place(world, "Loading", buy, {0, 0}, {50, 62});
  Art(world, loading, "shop/loading", palette::kInk, false);
  loading.gameObject().SetActive(false);
  item.loadingPrice = &loading.gameObject();

  // The prices, over the button: the original struck through above it, the offer's on it.
  RectTransform& prices = Place(world, "Prices", card, {0, 0}, at.size);
  // The layer has the card's size and centre, so the table's offsets hold in it unchanged.
  item.parentPrice = &prices.gameObject();
  item.priceOrginalText = &Text(world, prices, "Original", "", wide ? 40 : 32, at.original,
                                {wide ? 300.0f : 240.0f, 56}, kStruck);
  // Placed at the original price's own offset and created after it, so the line is drawn across
  // the text.
  Fill(Place(world, "Strike", prices, at.original, {wide ? 170.0f : 140.0f, 4}), kStruck);
  item.priceDiscountText = &Text(world, prices, "Price", "", 44, {at.buy.x, at.buy.y + 2},
                                 {wide ? 300.0f : 240.0f, 90}, palette::kInk);
  return item;
}

}  // namespace game
