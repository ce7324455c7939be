/*
 * Builds the map editor's interface under one stretched root and hands the buttons, images and
 * labels to the editor, grid and path components through their fields. Grid tools run from the
 * top-left corner and path tools from the top-right one, the palette stands at the right edge and
 * a status line at the bottom. The map name popup gets a canvas of its own, made last, and starts
 * hidden. The code lays out and connects only: it attaches no press handlers.
 */
#include "game/scenes/level_design_layout.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/locale/localized_label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/enum_names.h"
#include "game/editor/grid_manager.h"
#include "game/editor/map_editor.h"
#include "game/editor/map_item_ui.h"
#include "game/editor/map_tools_ui.h"
#include "game/editor/path_tools.h"
#include "game/editor/popup_map_name.h"
#include "game/prefabs/battle_prefabs.h"
#include "game/scenes/layout_kit.h"
#include "game/scenes/palette.h"

namespace game {

namespace {

using engine::RectTransform;
using palette::kButton;
using palette::kInk;
using palette::kPanel;
using palette::kTitle;

// Place takes each of these as anchor and pivot at once, so an offset from kTopRight must be
// negative both ways to move inwards.
constexpr engine::Vec2 kTopLeft{0.0f, 1.0f};
constexpr engine::Vec2 kTopRight{1.0f, 1.0f};
constexpr engine::Vec2 kBottom{0.5f, 0.0f};
constexpr engine::Vec2 kRight{1.0f, 0.5f};
// Border of the sliced button and panel sprites, in their SVG pixels.
constexpr engine::UiImage::Border kButtonBorder{32, 32, 32, 32};
constexpr engine::UiImage::Border kPanelBorder{40, 40, 40, 40};
// Both the distance from the screen's edges and the padding inside the palette frame.
constexpr float kMargin = 24.0f;
constexpr float kGap = 12.0f;
constexpr float kIconButton = 96.0f;
constexpr float kTextButtonHeight = 96.0f;
// The palette: three columns of item buttons under the two tools.
constexpr int kPaletteColumns = 3;
// The step from one palette cell to the next, not a button's size: buttons are kCell - kGap = 106
// wide, which leaves 12 between neighbours.
constexpr float kCell = 118.0f;
constexpr engine::Color kField{0.97f, 0.93f, 0.82f, 1.0f};
constexpr engine::Color kPlaceholder{0.45f, 0.38f, 0.3f, 1.0f};
constexpr engine::Color kProblem{1.0f, 0.62f, 0.55f, 1.0f};
constexpr engine::Color kStatusPlate{0.0f, 0.0f, 0.0f, 0.45f};

// Expects the image to lie on the same rectangle and to catch presses, as Art and SlicedArt make
// it by default.
engine::Button& MakeButton(RectTransform& rect, engine::UiImage& image) {
  auto& button = rect.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  return button;
}

// A gold button with a caption of the string table.
engine::Button& TextButton(engine::World& world, RectTransform& parent, const std::string& name,
                           const std::string& key, const std::string& caption, engine::Vec2 offset,
                           float width, engine::Vec2 anchor) {
  RectTransform& rect = Place(world, name, parent, offset, {width, kTextButtonHeight}, anchor);
  engine::UiImage& image = SlicedArt(world, rect, "ui/popup_button", kButton, kButtonBorder);
  engine::LocalizedLabel& label = Localized(world, rect, "Caption", key, caption, 36, {0, 4},
                                            {width - 24, kTextButtonHeight}, kInk);
  // One line, shrunk to fit in long languages.
  engine::Label* text = label.gameObject().GetComponent<engine::Label>();
  // Localized puts the label and its binding on one object, so the lookup finds it and needs no
  // null check.
  text->SetWrap(false);
  // Explicit limits instead of ShrinkToFit, which would let the text go down to half size, 18.
  text->SetAutoSize(true, 20, 36);
  return MakeButton(rect, image);
}

// A square button whose sprite carries its own plate and icon.
engine::Button& IconButton(engine::World& world, RectTransform& parent, const std::string& name,
                           const std::string& sprite, engine::Vec2 offset, engine::Vec2 anchor,
                           float size = kIconButton) {
  RectTransform& rect = Place(world, name, parent, offset, {size, size}, anchor);
  return MakeButton(rect, Art(world, rect, sprite, kButton));
}

// Left to right from the top-left corner: save, the grid's show/hide and the four resizes.
void BuildGridTools(engine::World& world, RectTransform& root, MapEditor& editor,
                    GridManager& grid) {
  // The left edge of the next button, since kTopLeft puts the pivot there. It runs 24 for Save,
  // 216 for ShowHide, then 324, 432, 540 and 648 for the resizes, the last of which ends at 744.
  float x = kMargin;
  editor.saveLevel =
      &TextButton(world, root, "Save", "EDITOR_SAVE", "Save", {x, -kMargin}, 180.0f, kTopLeft);
  x += 180.0f + kGap;
  // The first face comes from grid.hideSprite, so that field must be filled before the layout is
  // built.
  engine::Button& showHide =
      IconButton(world, root, "ShowHide", grid.hideSprite, {x, -kMargin}, kTopLeft);
  grid.showHideButton = &showHide;
  grid.showHideImage = showHide.gameObject().GetComponent<engine::UiImage>();
  // Pointers to members let one loop fill four different fields of the grid; grid.*resize.button
  // reads as grid.*(resize.button).
  const struct {
    const char* name;
    const char* sprite;
    engine::Ref<engine::Button> GridManager::*button;
  } resizes[] = {{"Widen", "editor/widen", &GridManager::extendWidthMapButton},
                 {"Narrow", "editor/narrow", &GridManager::removeWidthMapButton},
                 {"Taller", "editor/taller", &GridManager::extendHeighthMapButton},
                 {"Shorter", "editor/shorter", &GridManager::removeHeightMapButton}};
  for (const auto& resize : resizes) {
    // Stepping before placing clears ShowHide first, and works because that button and the resizes
    // share the width kIconButton.
    x += kIconButton + kGap;
    grid.*resize.button =
        &IconButton(world, root, resize.name, resize.sprite, {x, -kMargin}, kTopLeft);
  }
}

// Right to left from the top-right corner, with the current path's line under them.
void BuildPathTools(engine::World& world, RectTransform& root, PathTools& tools) {
  // The right edge of the next button, counted from the right of the screen: -24, -266, -448 and
  // -630, ending at -852 after the last one.
  float x = -kMargin;
  // Holds x by reference, so each call places a button and moves the edge on; the order of the
  // calls is the order on screen from right to left.
  auto next = [&](const char* name, const char* key, const char* caption, float width) {
    engine::Button& button =
        TextButton(world, root, name, key, caption, {x, -kMargin}, width, kTopRight);
    x -= width + kGap;
    return &button;
  };
  tools.removeButton = next("RemovePoint", "EDITOR_PATH_REMOVE", "Remove point", 230.0f);
  tools.startButton = next("StartMarker", "EDITOR_PATH_START", "Start", 170.0f);
  // Goes through startButton, so it must follow that button's assignment.
  tools.startImage = tools.startButton->gameObject().GetComponent<engine::UiImage>();
  tools.pointsButton = next("Points", "EDITOR_PATH_POINTS", "Points", 170.0f);
  tools.pointsImage = tools.pointsButton->gameObject().GetComponent<engine::UiImage>();
  tools.newPathButton = next("NewPath", "EDITOR_NEW_PATH", "New path", 210.0f);
  // Takes the margin and the last trailing gap off the distance covered: 852 - 24 - 12 = 816,
  // which is the four buttons (780) and the three gaps between them (36). It must come after the
  // last button.
  const float width = -x - kMargin - kGap;
  // Its top edge lies 24 + 96 + 12 = 132 below the screen's, one gap under the buttons.
  RectTransform& plate =
      Place(world, "PathStatus", root, {-kMargin, -kMargin - kTextButtonHeight - kGap},
            {width, 56.0f}, kTopRight);
  Fill(plate, kStatusPlate);
  tools.statusText = &Text(world, plate, "Text", "", 32, {0, 0}, {width - 24.0f, 56.0f});
}

void BuildStatusLine(engine::World& world, RectTransform& root, MapEditor& editor) {
  RectTransform& plate = Place(world, "Status", root, {0, kMargin}, {1100.0f, 60.0f}, kBottom);
  Fill(plate, kStatusPlate);
  // Starts empty and is reached later through editor.statusText; the box leaves 20 free at each
  // end of the plate.
  editor.statusText = &Text(world, plate, "Text", "", 32, {0, 0}, {1060.0f, 60.0f});
}

// The tools on top, then one button per map item kind showing its sprite.
void BuildPalette(engine::World& world, RectTransform& root, MapEditor& editor) {
  // The count comes from the enum, so a new kind gets a cell and the panel grows by itself.
  const int kinds = static_cast<int>(EnumValues<MapItemType>().size());
  // Rounds up, so a part-filled last row still counts: 7 kinds give (7 + 2) / 3 = 3 rows.
  const int rows = (kinds + kPaletteColumns - 1) / kPaletteColumns;
  const float width = kPaletteColumns * kCell + 2.0f * kMargin;
  // One row more for the tools, and three margins: above them, between them and the items, and
  // below the items. Three item rows give 4 * 118 + 72 = 544.
  const float height = (static_cast<float>(rows) + 1.0f) * kCell + 3.0f * kMargin;
  RectTransform& panel = Place(world, "Palette", root, {-kMargin, 0}, {width, height}, kRight);
  SlicedArt(world, panel, "editor/palette_frame", kPanel, kPanelBorder);
  editor.ObjectMapButtons = &panel.gameObject();

  // Centre of the first cell, measured from the panel's centre because the children use kCentre.
  // The width of 402 gives -201 + 24 + 59 = -118, so the columns stand at -118, 0 and 118.
  const float left = -width / 2.0f + kMargin + kCell / 2.0f;
  const float top = height / 2.0f - kMargin - kCell / 2.0f;
  const struct {
    const char* name;
    const char* sprite;
    MapToolsType type;
  } toolButtons[] = {{"Rotate", "editor/rotate", MapToolsType::Rotate},
                     {"Delete", "editor/delete", MapToolsType::Delete}};
  float x = left;
  for (const auto& tool : toolButtons) {
    engine::Button& button =
        IconButton(world, panel, tool.name, tool.sprite, {x, top}, kCentre, kCell - kGap);
    // The component tells the buttons apart by this type, as both are otherwise made alike.
    button.gameObject().AddComponent<MapToolsUI>().mapToolsType = tool.type;
    x += kCell;
  }
  int index = 0;
  for (MapItemType type : EnumValues<MapItemType>()) {
    // Fills row by row: index 4 lands in column 1 of item row 1. The + 1 skips the tools' row and
    // the extra margin parts the items from it.
    const engine::Vec2 offset{
        left + static_cast<float>(index % kPaletteColumns) * kCell,
        top - kMargin - static_cast<float>(index / kPaletteColumns + 1) * kCell};
    const std::string name(EnumName(type));
    RectTransform& cell = Place(world, name, panel, offset, {kCell - kGap, kCell - kGap});
    engine::UiImage& plate = SlicedArt(world, cell, "editor/item_slot", kField, kButtonBorder);
    MakeButton(cell, plate);
    cell.gameObject().AddComponent<MapItemUI>().mapItemType = type;
    // The icon never catches presses, so a press on it reaches the cell's plate.
    Icon(world, cell, "Icon", MapItemSpriteName(type), {0, 0}, {kCell - 40.0f, kCell - 40.0f});
    ++index;
  }
}

PopupMapName& BuildNamePopup(engine::World& world) {
  RectTransform& screen = Screen(world, "MapNameCanvas", "PopupMapName");
  auto& popup = screen.gameObject().AddComponent<PopupMapName>();
  RectTransform& panel = Place(world, "Panel", screen, {0, 0}, {980, 640});
  SlicedArt(world, panel, "editor/popup_panel", kPanel, kPanelBorder);
  // The dimmed screen carries the popup component, while this field holds only the framed panel
  // inside it.
  popup.panel = &panel;
  Localized(world, panel, "Title", "EDITOR_MAP_NAME_TITLE", "Map name", 64, {0, 230}, {900, 100},
            kTitle);

  RectTransform& box = Place(world, "Name", panel, {0, 110}, {780, 100});
  // The box catches the presses for the input field; the text and the placeholder over it let them
  // through.
  Fill(box, kField, true);
  auto& field = box.gameObject().AddComponent<engine::InputField>();
  // A map id is short: letters, digits, "_" and "-".
  field.SetCharacterLimit(40);
  engine::Label& text = Text(world, box, "Text", "", 44, {0, 0}, {740, 100}, kInk);
  // Text centres its label, so both this one and the placeholder are set to the left to start at
  // the same place.
  text.SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
  field.SetTextLabel(&text);
  engine::LocalizedLabel& hint =
      Localized(world, box, "Placeholder", "EDITOR_MAP_NAME_PLACEHOLDER",
                "letters, digits, _ and -", 36, {0, 0}, {740, 100}, kPlaceholder);
  engine::Label* placeholder = hint.gameObject().GetComponent<engine::Label>();
  placeholder->SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
  field.SetPlaceholder(placeholder);
  popup.nameLevelInput = &field;

  // Spans from 50 down to -130 around the panel's centre, between the name box, which ends at 60,
  // and the buttons, which begin at -172.
  engine::Label& message = Text(world, panel, "Message", "", 30, {0, -40}, {900, 180}, kProblem);
  message.SetWrap(true);
  popup.messageText = &message;

  // At 320 wide and centred 200 to each side, the two buttons leave 80 between them.
  popup.submitButton =
      &TextButton(world, panel, "Submit", "EDITOR_SUBMIT", "Save", {-200, -220}, 320.0f, kCentre);
  popup.closeButton =
      &TextButton(world, panel, "Close", "BUTTON_CLOSE", "Close", {200, -220}, 320.0f, kCentre);
  // Hides the whole popup, backdrop included, so its blocking image does not cover the editor at
  // the start.
  screen.gameObject().SetActive(false);
  return popup;
}

}  // namespace

// The three components must outlive this call's use of their fields and already hold their
// settings; the widgets belong to the world, and the fields only refer to them.
void BuildLevelDesignLayout(engine::World& world, MapEditor& editor, GridManager& grid,
                            PathTools& tools) {
  engine::Canvas& canvas = engine::Canvas::Create(world, "EditorCanvas");
  RectTransform& root = RectTransform::Create(world, "Root", &canvas.rectTransform());
  root.StretchToParent();
  BuildGridTools(world, root, editor, grid);
  BuildPathTools(world, root, tools);
  BuildStatusLine(world, root, editor);
  BuildPalette(world, root, editor);
  // Made after the editor's canvas, so it draws and takes presses above it.
  editor.popupMapName = &BuildNamePopup(world);
}

}  // namespace game
