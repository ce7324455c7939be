/*
 * Builds the consumables tutorial popup on its own screen canvas and returns its view with the
 * changing parts wired in. The texts and the three pictures are created without content, because
 * the view fills them for each page, while the arrows are fixed decoration and are not stored. The
 * root is switched off at the end, which hides the whole popup whatever state its parts are in.
 */
#include "game/scenes/consumable_tutorial_layout.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/battle_ui/popup_tutorial_consumable_ability.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"

namespace game {

namespace {

using engine::RectTransform;

// Reference pixels; the panel, pictures and arrows are drawn at these sizes
// (tools/make_consumable_sprites.py).
constexpr engine::Vec2 kPanelSize{1300, 780};
// Along the picture row the badge spans -90 to 90, an arrow 167 to 263 and a scene 290 to 550,
// mirrored on the left. That leaves 100 px to the panel's edge at 650.
constexpr engine::Vec2 kSceneSize{260, 220};
constexpr engine::Vec2 kBadgeSize{180, 180};
constexpr engine::Vec2 kArrowSize{96, 68};
constexpr float kPictureRow = 90;
constexpr float kSceneX = 420;
constexpr float kArrowX = 215;
constexpr engine::Vec2 kPageButtonSize{120, 120};
constexpr float kPageButtonX = 520;
constexpr float kButtonRow = -290;
constexpr engine::Color kCream{0.97f, 0.93f, 0.82f, 1.0f};

// Filled by the page.
engine::UiImage& PagePicture(engine::World& world, RectTransform& panel, const char* name, float x,
                             engine::Vec2 size) {
  return Icon(world, panel, name, "", {x, kPictureRow}, size);
}

}  // namespace

PopupTutorialConsumableAbility& BuildConsumableTutorialPopup(engine::World& world) {
  RectTransform& viewRect =
      Screen(world, "ConsumableTutorialCanvas", "PopupTutorialConsumableAbility");
  auto& view = viewRect.gameObject().AddComponent<PopupTutorialConsumableAbility>();
  // The group covers the whole screen root while `popup` is just the panel, so the view can fade
  // everything and still move or scale the panel alone.
  view.canvasGroup = &viewRect.gameObject().AddComponent<engine::CanvasGroup>();

  RectTransform& panel = Place(world, "Popup", viewRect, {0, 0}, kPanelSize);
  Art(world, panel, "ui/tutorial_panel", palette::kPanel, true, ArtFit::Stretch);
  view.popup = &panel;
  view.titleText = &ShrinkToFit(
      Localized(world, panel, "Title", "", "", 68, {0, 300}, {900, 110}, palette::kTitle));

  view.beforeImage = &PagePicture(world, panel, "Before", -kSceneX, kSceneSize);
  view.iconImage = &PagePicture(world, panel, "Icon", 0, kBadgeSize);
  view.afterImage = &PagePicture(world, panel, "After", kSceneX, kSceneSize);
  // Both arrows use the same sprite without flipping; the sign of x decides only the place and the
  // name.
  for (float x : {-kArrowX, kArrowX}) {
    Art(world, Place(world, x < 0 ? "ArrowIn" : "ArrowOut", panel, {x, kPictureRow}, kArrowSize),
        "ui/tutorial_arrow", palette::kGold, false);
  }

  engine::LocalizedLabel& description =
      Localized(world, panel, "Description", "", "", 40, {0, -120}, {1080, 190}, kCream);
  // The localised label and the label that draws the text are separate components on one object.
  // Wrapping is switched on before the shrinking, so that the text is fitted to the 1080 by 190
  // box as several lines.
  if (auto* label = description.gameObject().GetComponent<engine::Label>()) label->SetWrap(true);
  view.descriptionText = &ShrinkToFit(description);

  // The paging buttons mirror each other at 520 px from the centre. At -290 and 120 px high, their
  // lower edges are at -350, 40 px inside the panel.
  view.backButton = &ArtButton(world, panel, "Back", "ui/button_back", palette::kButton,
                               {-kPageButtonX, kButtonRow}, kPageButtonSize);
  view.nextButton = &ArtButton(world, panel, "Next", "ui/button_next", palette::kButton,
                               {kPageButtonX, kButtonRow}, kPageButtonSize);
  view.closeButton = &PopupButton(world, panel, "Close", "BUTTON_OK", "OK", {0, kButtonRow});

  viewRect.gameObject().SetActive(false);
  return view;
}

}  // namespace game
