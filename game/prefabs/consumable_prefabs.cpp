/*
 * Builds the bag's consumable buttons and the effects shown while one runs, as builder functions
 * registered under template names. Each builder fills the root object it is handed. An item
 * builder adds the ability component, creates the button, timer shade and tags, and stores
 * pointers to them in the component, which reaches its parts that way. The item also holds the
 * name of its effect template, registered here too, so bag entry and map effect are joined by
 * name. Looping tweens move the map effects.
 */
#include "game/prefabs/consumable_prefabs.h"

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/battle/battle_layers.h"
#include "game/battle/boost_moeny_consumable_ability.h"
#include "game/battle/boost_turret_consumable_ability.h"
#include "game/battle/shirinker_consumable_ability.h"
#include "game/prefabs/sprite_loading.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"

namespace game {

namespace {

using engine::RectTransform;

// --- an item of the bag (reference pixels) ---

constexpr engine::Vec2 kItemSize{150, 150};
constexpr engine::Vec2 kIconSize{112, 112};
constexpr engine::Vec2 kTagSize{110, 46};
// The tag's centre lies 10 above the slot's bottom edge: -150 / 2 + 10 = -65. At 46 high it spans
// -88 to -42, so it hangs 13 below the slot.
constexpr float kTagDrop = -kItemSize.y / 2 + 10;
constexpr engine::Vec2 kPotionIconSize{34, 40};
constexpr int kPriceFontSize = 32;
constexpr engine::Color kSlot{0.35f, 0.25f, 0.19f, 1.0f};
constexpr engine::Color kTimerShade{0.1f, 0.08f, 0.06f, 0.7f};
constexpr engine::Color kPricePlate{0.17f, 0.37f, 0.54f, 1.0f};
constexpr engine::Color kFreeTag{0.25f, 0.6f, 0.29f, 1.0f};
constexpr engine::Button::Colors kItemColors{
    engine::Color::White(), {0.8f, 0.8f, 0.8f, 1.0f}, {0.5f, 0.5f, 0.5f, 1.0f}};

// What tells one consumable's template from another's.
struct ItemLook {
  const char* icon;
  engine::Color iconFallback;
  const char* effect;
};

// Kind is the ability component. It must have the fields assigned below, from button to
// particlePrefab, or the template does not compile. It is added first, so that each part can be
// stored in it as soon as it exists.
template <class Kind>
void BuildItem(engine::GameObject& root, const ItemLook& look) {
  engine::World& world = root.world();
  auto& item = root.AddComponent<Kind>();
  RectTransform& rect = RectTransform::Of(root);
  rect.SetSizeDelta(kItemSize);
  engine::UiImage& slot = Art(world, rect, "ui/consumable_item", kSlot, true);
  auto& button = root.AddComponent<engine::Button>();
  button.SetTargetGraphic(&slot);
  button.SetColors(kItemColors);
  item.button = &button;
  item.iconImage = &Art(world, Place(world, "Icon", rect, {0, 6}, kIconSize), look.icon,
                        look.iconFallback, false);
  // Same place and size as the icon, so the shade covers just the picture. It fills radially from
  // the top, and the amount 0 leaves a new item unshaded.
  engine::UiImage& timer = Art(world, Place(world, "Timer", rect, {0, 6}, kIconSize),
                               "ui/ability_cooldown", kTimerShade, false);
  timer.SetType(engine::UiImage::Type::Filled);
  timer.SetFillMethod(engine::UiImage::FillMethod::Radial360);
  timer.SetFillOrigin(engine::UiImage::FillOrigin::Top);
  timer.SetFillAmount(0.0f);
  item.sliderImage = &timer;

  // Price and Free take the same place and size, so they are alternatives: a new item shows the
  // price, and Free is switched off below. Showing both at once would make them overlap.
  RectTransform& price = Place(world, "Price", rect, {0, kTagDrop}, kTagSize);
  Art(world, price, "ui/ability_cost", kPricePlate, false, ArtFit::Stretch);
  Art(world, Place(world, "Potion", price, {10, 0}, kPotionIconSize, {0, 0.5f}), "shop/potion_1",
      palette::kGem, false);
  engine::Label& text = Text(world, price, "Text", "0", kPriceFontSize, {16, 0}, {70, 44});
  text.SetBold(true);
  item.priceText = &text;
  item.parentPrice = &price.gameObject();

  RectTransform& free = Place(world, "Free", rect, {0, kTagDrop}, kTagSize);
  Art(world, free, "ui/consumable_free", kFreeTag, false, ArtFit::Stretch);
  // A fixed English label in every language, as the win-streak gifts have it.
  Text(world, free, "Text", "FREE", kPriceFontSize, {-4, 0}, {100, 44}).SetBold(true);
  free.gameObject().SetActive(false);
  item.parentFree = &free.gameObject();
  item.particlePrefab = look.effect;
}

void BuildLine(engine::GameObject& root) {
  RectTransform& rect = RectTransform::Of(root);
  rect.SetSizeDelta(kConsumableLineSize);
  Art(root.world(), rect, "ui/consumable_line", palette::kGold, false, ArtFit::Stretch);
}

// --- over the map (world units; the art is the map background's size at scale 1) ---

// The soft frames lie over the enemies and under the markers.
constexpr int kEffectOrder = 20;
// The rain of coins: columns, their fall and their stagger (game time, so a pause stops it).
constexpr int kCoinColumns = 9;
constexpr float kMapHalfWidth = 9.0f;
constexpr float kMapHalfHeight = 5.0f;
constexpr float kCoinFallSeconds = 2.4f;
constexpr float kCoinScale = 0.55f;
// The shrink swirl and the turret glow breathe.
constexpr float kPulseSeconds = 0.8f;
constexpr float kPulseScale = 1.02f;

// The art sits on a child, so the breathing scale leaves the root's own transform alone. The loop
// has no end (-1): 0.8 s up to 1.02, then 0.8 s back.
engine::SpriteRenderer& Frame(engine::GameObject& root, const char* sprite) {
  engine::GameObject& frame = root.world().CreateObject("Frame", &root);
  engine::SpriteRenderer& renderer = AddSprite(frame, sprite, kEffectSorting, kEffectOrder);
  root.world()
      .tweens()
      .Scale(frame.transform(), {kPulseScale, kPulseScale, 1.0f}, kPulseSeconds)
      .SetLoops(-1, engine::LoopType::Yoyo);
  return renderer;
}

void BuildMoneyEffect(engine::GameObject& root) {
  Frame(root, "effects/consumable_money");
  engine::World& world = root.world();
  // The delay factor (i * 4) % 9 runs 0, 4, 8, 3, 7, 2, 6, 1, 5, so no two columns share a delay;
  // column 1 waits 2.4 * 4 / 9, about 1.07 s. This needs a column count with no factor in common
  // with 4: 8 columns would give just two different delays.
  for (int i = 0; i < kCoinColumns; ++i) {
    // The middle of column i: 9 columns over 18 units are 2 wide, so i = 0 gives -9 + 1 = -8, i =
    // 1 gives -6 and i = 8 gives 8.
    const float x = -kMapHalfWidth + (2.0f * kMapHalfWidth) * (static_cast<float>(i) + 0.5f) /
                                         static_cast<float>(kCoinColumns);
    engine::GameObject& coin = world.CreateObject("Coin", &root);
    coin.transform().SetLocalPosition({x, kMapHalfHeight, 0.0f});
    coin.transform().SetLocalScale({kCoinScale, kCoinScale, 1.0f});
    AddSprite(coin, "icons/coin", kEffectSorting, kEffectOrder + 1);
    // Staggered, so the coins never fall in a line.
    world.tweens()
        .LocalMove(coin.transform(), {x, -kMapHalfHeight, 0.0f}, kCoinFallSeconds)
        .SetEase(engine::Ease::Linear)
        .SetDelay(kCoinFallSeconds * static_cast<float>((i * 4) % kCoinColumns) /
                  static_cast<float>(kCoinColumns))
        .SetLoops(-1, engine::LoopType::Restart);
  }
}

// --- the fly-by (world units) ---

constexpr int kWizardOrder = 40;

void BuildWizard(engine::GameObject& root) {
  // The body turns about its own centre while the root flies.
  AddSprite(root.world().CreateObject("Body", &root), "effects/wizard", kMarkerSorting,
            kWizardOrder);
}

void BuildPotionEffect(engine::GameObject& root) {
  // One order below the wizard in the same sorting layer, so he is drawn over the splash.
  AddSprite(root, "effects/potion_splash", kMarkerSorting, kWizardOrder - 1);
}

}  // namespace

void RegisterConsumablePrefabs(engine::World& world) {
  auto& templates = world.templates();
  // The three item names must keep this exact spelling, since the configuration refers to the
  // items by it.
  templates.Register("ShirinkerConsumableAbility", [](engine::GameObject& root) {
    BuildItem<ShirinkerConsumableAbility>(
        root, {"consumables/shirinker", {0.48f, 0.31f, 0.64f, 1.0f}, kShirinkerEffectTemplate});
  });
  templates.Register("BoostTurretConsumableAbility", [](engine::GameObject& root) {
    BuildItem<BoostTurretConsumableAbility>(
        root,
        {"consumables/boost_turret", {0.85f, 0.26f, 0.23f, 1.0f}, kBoostTurretEffectTemplate});
  });
  templates.Register("BoostMoenyConsumableAbility", [](engine::GameObject& root) {
    BuildItem<BoostMoenyConsumableAbility>(
        root, {"consumables/boost_money", {0.25f, 0.6f, 0.29f, 1.0f}, kBoostMoneyEffectTemplate});
  });
  templates.Register(kConsumableLineTemplate, BuildLine);
  templates.Register(kShirinkerEffectTemplate,
                     [](engine::GameObject& root) { Frame(root, "effects/consumable_shrink"); });
  templates.Register(kBoostTurretEffectTemplate,
                     [](engine::GameObject& root) { Frame(root, "effects/consumable_turret"); });
  templates.Register(kBoostMoneyEffectTemplate, BuildMoneyEffect);
  templates.Register(kWizardTemplate, BuildWizard);
  templates.Register(kPotionEffectTemplate, BuildPotionEffect);
}

}  // namespace game
