/*
 * Builds the ability bar under the battle HUD's root and returns the panel component that runs it.
 * The panel is added to the bar first, then receives the row its buttons go into, the energy bar's
 * view and the consumables bag. No ability buttons are created here: the panel gets only their
 * template name and parent. All the parts are children of the bar, so moving or hiding the bar
 * affects them together.
 */
#include "game/scenes/ability_bar_layout.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/box_layout_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/battle_ui/ability_panel.h"
#include "game/battle_ui/energy_bar_ui.h"
#include "game/prefabs/ability_prefabs.h"
#include "game/scenes/consumable_bag_layout.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"

namespace game {

namespace {

using engine::RectTransform;

// Reference pixels. The buttons (150 px, their template's) are big enough for a thumb on a
// phone; a deck of five spans about 850 px, clear of the next-wave button in the corner.
constexpr engine::Vec2 kBarSize{920, 250};
constexpr float kBottomMargin = 16;
constexpr engine::Vec2 kRowSize{920, 170};
// Five buttons of 150 px with four gaps take 5 * 150 + 4 * 24 = 846 px and fit the 920 px row. Six
// would need 1020.
constexpr float kButtonSpacing = 24;
constexpr engine::Vec2 kEnergySize{560, 56};
// Smaller than the back by 40 and 24 px, which leaves a frame of 20 px at the ends and 12 px above
// and below.
constexpr engine::Vec2 kEnergyFillSize{520, 32};
constexpr engine::Vec2 kEnergyIconSize{72, 72};
constexpr engine::Vec2 kEnergyTextBox{300, 50};
constexpr int kEnergyFontSize = 38;
constexpr engine::Color kEnergyBack{0.27f, 0.2f, 0.15f, 1.0f};
constexpr engine::Color kEnergyFill{0.31f, 0.72f, 0.94f, 1.0f};
constexpr engine::Color kEnergyIcon{1.0f, 0.85f, 0.29f, 1.0f};

// Creates the back, fill, icon and text in that order, so the text stays readable over the fill.
// Only the fill and the text are handed to the view, as the parts that change.
EnergyBarUI& BuildEnergyBar(engine::World& world, RectTransform& bar) {
  RectTransform& energy = Place(world, "EnergyBar", bar, {0, 0}, kEnergySize, {0.5f, 1});
  // The bar takes presses, so a press on it never aims at the road beneath.
  Art(world, energy, "ui/energy_bar_back", kEnergyBack, true, ArtFit::Stretch);
  auto& view = energy.gameObject().AddComponent<EnergyBarUI>();
  engine::UiImage& fill = Art(world, Place(world, "Fill", energy, {}, kEnergyFillSize),
                              "ui/energy_bar_fill", kEnergyFill, false, ArtFit::Stretch);
  // A filled image keeps its size and draws only a share of itself from the left, so the view can
  // show the energy by changing the fill amount alone.
  fill.SetType(engine::UiImage::Type::Filled);
  fill.SetFillMethod(engine::UiImage::FillMethod::Horizontal);
  fill.SetFillOrigin(engine::UiImage::FillOrigin::Left);
  view.energyBar = &fill;
  // Centred on the bar's left edge at -280, the icon spans -316 to -244 and covers the first 16 px
  // of the fill, which starts at -260.
  Art(world, Place(world, "Icon", energy, {-kEnergySize.x / 2, 0}, kEnergyIconSize), "icons/energy",
      kEnergyIcon, false);
  engine::Label& text = Text(world, energy, "Text", "0/0", kEnergyFontSize, {}, kEnergyTextBox);
  text.SetBold(true);
  view.energyText = &text;
  return view;
}

}  // namespace

AbilityPanel& BuildAbilityBar(engine::World& world, RectTransform& hud) {
  RectTransform& bar = Place(world, "AbilityBar", hud, {0, kBottomMargin}, kBarSize, {0.5f, 0});
  auto& panel = bar.gameObject().AddComponent<AbilityPanel>();
  panel.abilityButtonPrefab = kAbilityButtonTemplate;
  RectTransform& row = Place(world, "Buttons", bar, {}, kRowSize, {0.5f, 0});
  auto& layout = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout.SetSpacing(kButtonSpacing);
  // Keeps a smaller deck in the middle: three buttons take 498 px and leave 211 px free on either
  // side.
  layout.SetChildAlignment(engine::LayoutAlignment::MiddleCenter);
  panel.parent = &row;
  panel.energyBarUI = &BuildEnergyBar(world, bar);
  panel.panelConsumableAbility = &BuildConsumableBag(world, bar);
  return panel;
}

}  // namespace game
