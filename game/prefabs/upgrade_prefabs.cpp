/*
 * Supplies the builders for three UI templates and registers them by name. Each builder receives
 * an empty root object, sizes it, adds the view component that will drive it, then creates the
 * child objects and stores pointers to them in the view's fields. The builders set only starting
 * content and visibility; prices, numbers and the choice of face are left to the views. Children
 * made later are drawn over earlier ones, so the order of the calls is also the stacking order.
 */
#include "game/prefabs/upgrade_prefabs.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/home/upgrade/ability_item_ui.h"
#include "game/home/upgrade/ability_tab_button_ui.h"
#include "game/home/upgrade/purchase_tower_ui.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"

namespace game {

namespace {

using engine::RectTransform;
using engine::Vec2;

// Sizes are in reference pixels. The offsets inside the builders are measured from the parent's
// centre with y upwards, so changing a size here means checking the offsets that depend on it.
constexpr Vec2 kTabButtonSize{150, 180};
constexpr Vec2 kAbilityCardSize{300, 400};
constexpr Vec2 kPurchaseSize{520, 300};
constexpr engine::Color kCard{0.96f, 0.9f, 0.75f, 1.0f};
constexpr engine::Color kGlow{1.0f, 0.9f, 0.4f, 0.9f};
constexpr engine::Color kBadge{0.86f, 0.2f, 0.16f, 1.0f};
constexpr engine::Color kGreen{0.37f, 0.68f, 0.29f, 1.0f};

// Starts hidden, and returns the object rather than its image because the view only switches it on
// and off. `at` is the badge's centre relative to the parent's centre.
engine::GameObject& Badge(engine::World& world, RectTransform& parent, Vec2 at) {
  RectTransform& badge = Place(world, "Badge", parent, at, {50, 50});
  Art(world, badge, "home/badge", kBadge, false);
  badge.gameObject().SetActive(false);
  return badge.gameObject();
}

// A taken ability on the ability tab's strip: its icon on a plate, its energy cost below, a
// glow behind while selected and a badge at the corner.
void BuildAbilityTabButton(engine::GameObject& root) {
  engine::World& world = root.world();
  RectTransform& rect = RectTransform::Of(root);
  rect.SetSizeDelta(kTabButtonSize);
  // The view is added before the children so that each part can be stored in its field as soon as
  // it is made.
  auto& view = root.AddComponent<AbilityTabButtonUI>();
  // Made before the face so that it lies behind it. At 190 px against the face's 150, a rim of 20
  // px shows on every side.
  RectTransform& glow = Place(world, "Glow", rect, {0, 14}, {190, 190});
  Art(world, glow, "home/glow", kGlow, false);
  glow.gameObject().SetActive(false);
  view.glow = &glow.gameObject();
  RectTransform& face = Place(world, "Face", rect, {0, 14}, {150, 150});
  // The plate is the one image here asked to take presses, and the button uses it as its target
  // graphic. The glow and badge pass presses on.
  engine::UiImage& plate = Art(world, face, "home/ability_card", kCard, true, ArtFit::Stretch);
  auto& button = face.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&plate);
  view.abilityButton = &button;
  view.abilityIcon = &Icon(world, face, "Icon", "", {}, {112, 112});
  // Centred at -78 and 44 high, the row spans -100 to -56, so it overlaps the plate's lower edge
  // (14 - 75 = -61) by 5 px.
  RectTransform& cost = Place(world, "Energy", rect, {0, -78}, {120, 44});
  Icon(world, cost, "Icon", "icons/energy", {-30, 0}, {40, 40});
  view.energyText = &Text(world, cost, "Text", "0", 34, {22, 0}, {60, 44});
  // The badge is a child of the face, whose corner is at 75, 75. Centred at 62 and 50 px wide, it
  // reaches from 37 to 87 and so overhangs the corner by 12 px.
  view.badge = &Badge(world, face, {62, 62});
}

// The three faces of an ability card, each over the whole card.
RectTransform& Face(engine::World& world, RectTransform& card, const std::string& name) {
  RectTransform& face = Place(world, name, card, {}, kAbilityCardSize);
  // The face's art takes no presses, so a tap outside the face's own buttons falls through to the
  // catcher on the card's root and turns the card.
  Art(world, face, "upgrade/card", kCard, false, ArtFit::Stretch);
  return face;
}

// One value of the information face: its kind's icon and the number.
engine::Label& Value(engine::World& world, RectTransform& face, const std::string& name,
                     std::string_view icon, float y) {
  // Only the label is returned, since the icon never changes. Within the 240 px row the icon spans
  // -107 to -53 and the number -50 to 110, so the two do not touch.
  RectTransform& row = Place(world, name, face, {0, y}, {240, 60});
  Icon(world, row, "Icon", icon, {-80, 0}, {54, 54});
  return Text(world, row, "Text", "0", 38, {30, 0}, {160, 60}, palette::kInk);
}

// The root carries the flip button and three stacked faces, which the view shows one at a time.
// The faces are created after the catcher, so their own buttons lie above it.
void BuildAbilityItem(engine::GameObject& root) {
  engine::World& world = root.world();
  RectTransform& rect = RectTransform::Of(root);
  rect.SetSizeDelta(kAbilityCardSize);
  auto& card = root.AddComponent<AbilityItemUI>();
  card.goldSprite = "icons/gold";
  card.gemSprite = "icons/gem";
  // The whole card turns between its faces on a tap.
  engine::UiImage& catcher = Fill(rect, {0.0f, 0.0f, 0.0f, 0.0f}, true);
  auto& flip = root.AddComponent<engine::Button>();
  // The catcher is fully transparent but still takes presses, which gives the button a hit area as
  // large as the card without drawing anything.
  flip.SetTargetGraphic(&catcher);
  card.abilityButton = &flip;

  RectTransform& normal = Face(world, rect, "Normal");
  card.normalMode = &normal.gameObject();
  card.iconAbility = &Icon(world, normal, "Icon", "", {0, 50}, {200, 200});
  // Equip and Remove share one position and size, and both start active. The view has to show just
  // one of them, or Remove would cover Equip.
  card.equipButton =
      &PopupButton(world, normal, "Equip", "BUTTON_EQUIP", "Equip", {0, -130}, {240, 90});
  card.unEquipButton =
      &PopupButton(world, normal, "Remove", "BUTTON_REMOVE", "Remove", {0, -130}, {240, 90});

  RectTransform& lock = Face(world, rect, "Lock");
  card.lockMode = &lock.gameObject();
  Art(world, Place(world, "Padlock", lock, {0, 60}, {140, 140}), "home/icon_lock", palette::kInk,
      false);
  RectTransform& price = Place(world, "Price", lock, {0, -40}, {220, 70});
  // Starts with the gold sprite. The view holds both currency sprite names, so it can swap the
  // icon when a price is in gems.
  card.currencyIcon = &Icon(world, price, "Currency", "icons/gold", {-70, 0}, {60, 60});
  card.priceText = &Text(world, price, "Text", "0", 44, {30, 0}, {150, 70}, palette::kInk);
  card.buyButton =
      &ArtButton(world, lock, "Buy", "home/button_green", kGreen, {0, -140}, {240, 90});
  // The caption is a child of the buy button, so it moves and hides with it.
  Localized(world, RectTransform::Of(card.buyButton->gameObject()), "Caption", "BUTTON_BUY", "Buy",
            40, {0, 4}, {220, 80}, palette::kInk);

  RectTransform& info = Face(world, rect, "Info");
  card.infoMode = &info.gameObject();
  // The four rows sit 80 px apart around the centre. Each is 60 high, which leaves gaps of 20 px,
  // and the outer edges at 150 and -150 stay inside the card's half height of 200.
  card.damageText = &Value(world, info, "Damage", "upgrade/icon_damage", 120);
  card.coolDownText = &Value(world, info, "CoolDown", "upgrade/icon_cool_down", 40);
  card.slowPercentText = &Value(world, info, "Slow", "upgrade/icon_slow", -40);
  card.energyText = &Value(world, info, "Energy", "icons/energy", -120);
  // All three faces start hidden, so a new card shows no content until one of them is switched on.
  normal.gameObject().SetActive(false);
  lock.gameObject().SetActive(false);
  info.gameObject().SetActive(false);
}

// A tower level's buy panel: the price with a buy button, or the lock while the level before
// it is not owned.
void BuildPurchaseTower(engine::GameObject& root) {
  engine::World& world = root.world();
  RectTransform& rect = RectTransform::Of(root);
  rect.SetSizeDelta(kPurchaseSize);
  auto& panel = root.AddComponent<PurchaseTowerUI>();
  panel.coinSprite = "icons/gold";
  panel.gemSprite = "icons/gem";
  Art(world, rect, "upgrade/panel_row", palette::kPanel, true, ArtFit::Stretch);
  // The buy and lock groups cover the same area and are alternatives. Each hangs under one object,
  // so the view can switch a whole state with a single call.
  RectTransform& buy = Place(world, "Buy", rect, {}, kPurchaseSize);
  panel.panelBuy = &buy.gameObject();
  RectTransform& price = Place(world, "Price", buy, {0, 60}, {260, 80});
  panel.iconCurrency = &Icon(world, price, "Currency", "icons/gold", {-80, 0}, {64, 64});
  panel.priceText = &Text(world, price, "Text", "0", 50, {30, 0}, {180, 80});
  panel.buyTurret =
      &ArtButton(world, buy, "BuyButton", "home/button_green", kGreen, {0, -60}, {300, 110});
  Localized(world, RectTransform::Of(panel.buyTurret->gameObject()), "Caption", "BUTTON_BUY", "Buy",
            46, {0, 4}, {280, 100}, palette::kInk);
  RectTransform& lock = Place(world, "Lock", rect, {}, kPurchaseSize);
  panel.panelLock = &lock.gameObject();
  Art(world, Place(world, "Padlock", lock, {0, 60}, {110, 110}), "home/icon_lock", palette::kInk,
      false);
  // The sentence is long and its length changes with the language, so it is shrunk to stay inside
  // 480 by 90, within the 520 px panel.
  ShrinkToFit(Localized(world, lock, "Text", "TITLE_LOCK_TURRETLEVEL", "Buy the level before", 36,
                        {0, -60}, {480, 90}));
  // The buy group is left active, so a new panel shows the buy state until the view decides
  // otherwise.
  lock.gameObject().SetActive(false);
}

}  // namespace

// Must run before anything creates objects under these names, because other code refers to the
// templates by name and not by function.
void RegisterUpgradePrefabs(engine::World& world) {
  engine::TemplateRegistry& templates = world.templates();
  templates.Register(kAbilityTabButtonTemplate, BuildAbilityTabButton);
  templates.Register(kAbilityItemTemplate, BuildAbilityItem);
  templates.Register(kPurchaseTowerTemplate, BuildPurchaseTower);
}

}  // namespace game
