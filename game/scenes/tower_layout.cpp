/*
 * Builds the ring of buttons for a tower and the two managers behind towers and their zones. The
 * ring is a CircleButton on its own canvas, with four slots around its centre, a price tag on each
 * slot and a separate confirm pair. It is built hidden, with its tags and confirm pair hidden too.
 * The managers are made under a given parent object, zones first, because the tower manager is
 * then pointed at them.
 */
#include "game/scenes/tower_layout.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/battle/battle_layers.h"
#include "game/battle/tower_manager.h"
#include "game/battle/tower_zone_manager.h"
#include "game/battle_ui/circle_button.h"
#include "game/scenes/layout_kit.h"

namespace game {

namespace {

using engine::RectTransform;

constexpr engine::Vec2 kRingSize{460.0f, 460.0f};
constexpr engine::Vec2 kSlotSize{140.0f, 140.0f};
// A slot reaches 150 + 70 = 220 from the centre, just inside the ring's half size of 230.
// Neighbouring slots are 150 apart on both axes, so squares of 140 do not overlap.
constexpr float kSlotReach = 150.0f;
constexpr engine::Vec2 kTagSize{120.0f, 50.0f};
constexpr int kPriceFontSize = 34;
// Slots in ring order: top, left, right, bottom (the sell slot).
constexpr engine::Vec2 kSlotPlaces[] = {
    {0.0f, kSlotReach}, {-kSlotReach, 0.0f}, {kSlotReach, 0.0f}, {0.0f, -kSlotReach}};

engine::Button& ImageButton(RectTransform& rect) {
  // The image has to exist before the button can take it as its target graphic. It gets no sprite
  // here.
  auto& image = rect.gameObject().AddComponent<engine::UiImage>();
  auto& button = rect.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  return button;
}

}  // namespace

CircleButton& BuildTowerRing(engine::World& world) {
  engine::Canvas& canvas = engine::Canvas::Create(world, "TowerRingCanvas");
  RectTransform& canvasRect = canvas.rectTransform();
  RectTransform& ringRect = Place(world, "TowerRing", canvasRect, {}, kRingSize);
  auto& ring = ringRect.gameObject().AddComponent<CircleButton>();
  ring.canvasRectTransform = &canvasRect;
  ring.defaultSprite = "ui/ring_slot";
  ring.sellSprite = "ui/ring_sell";
  ring.confirmSprite = "ui/ring_confirm";
  ring.maxSprite = "ui/ring_max";

  RectTransform& slots = Place(world, "Slots", ringRect, {}, kRingSize);
  // Groups the four slots, so they can be hidden together while the ring itself stays active.
  ring.parentTower = &slots.gameObject();
  int index = 0;
  for (const engine::Vec2 place : kSlotPlaces) {
    RectTransform& slot = Place(world, "Slot" + std::to_string(index++), slots, place, kSlotSize);
    // Buttons, images and coinTexts each grow by one per pass, so one index means the same slot in
    // all three: index 0 is the top slot and index 3 the sell slot.
    ring.buttons.emplace_back(&ImageButton(slot));
    ring.images.emplace_back(slot.gameObject().GetComponent<engine::UiImage>());
    // Centred on the slot's lower edge, at y -70, so half of the tag hangs below the button.
    RectTransform& tag = Place(world, "Price", slot, {0.0f, -kSlotSize.y / 2.0f}, kTagSize);
    Fill(tag, {0.23f, 0.16f, 0.12f, 0.85f});
    ring.coinTexts.emplace_back(&Text(world, tag, "Text", "", kPriceFontSize, {}, kTagSize));
    // This hides the tag around the text, so filling coinTexts is not enough: a price shows only
    // once its tag is active.
    tag.gameObject().SetActive(false);
  }

  // Kept for the scene's shape; the two taps on a slot are how a choice is confirmed.
  RectTransform& confirm = Place(world, "Confirm", ringRect, {0.0f, -kRingSize.y / 2.0f},
                                 {2.0f * kSlotSize.x, kSlotSize.y});
  ring.parentConfirm = &confirm.gameObject();
  // Yes and No sit at -70 and 70, each 140 wide, and exactly fill the 280 of their parent.
  ring.confirmTower =
      &ImageButton(Place(world, "Yes", confirm, {-kSlotSize.x / 2.0f, 0.0f}, kSlotSize));
  ring.cancelTower =
      &ImageButton(Place(world, "No", confirm, {kSlotSize.x / 2.0f, 0.0f}, kSlotSize));
  confirm.gameObject().SetActive(false);

  ringRect.gameObject().SetActive(false);
  return ring;
}

TowerManager& BuildTowerManagers(engine::World& world, engine::GameObject& parent) {
  auto& zones = world.CreateObject("TowerZones", &parent).AddComponent<TowerZoneManager>();
  // Set right after creation, so the zones have their press mask before the tower manager is given
  // them.
  zones.pressMask = kTowerPressMask;
  auto& towers = world.CreateObject("TowerManager", &parent).AddComponent<TowerManager>();
  towers.towerZoneManager = &zones;
  return towers;
}

}  // namespace game
