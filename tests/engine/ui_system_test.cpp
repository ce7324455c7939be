/*
 * Checks which object a point on the screen reaches and what the pointer then does there. The hit
 * tests lay out boxes given as x, y, width and height and ask the UI system for the topmost
 * object. The press and drag tests send taps and moves through the fixture's pointer and count
 * clicks or recorded calls. The last test does without the fixture and sends its tap through the
 * input module and whole frames.
 */
#include "engine/ui/ui_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "tests/engine/ui_fixture.h"

namespace engine {
namespace {

using testing::UiFixture;

class UiSystemTest : public UiFixture {
 protected:
  // A miss gives the empty string, so tests can compare hits and misses alike by name.
  std::string HitName(Vec2 at) {
    GameObject* hit = ui->Raycast(at);
    return hit != nullptr ? hit->name() : "";
  }
};

TEST_F(UiSystemTest, LaterSiblingsAndChildrenAreHitFirst) {
  UiImage& back = Box("Back", {0, 0, 400, 400});
  Box("Front", {100, 100, 200, 200});
  Box("Child", {10, 10, 50, 50}, &back.rectTransform());
  EXPECT_EQ(HitName({150, 150}), "Front");
  // {20, 20} lies inside Back and Child but outside Front, which starts at 100, so this compares a
  // child with its own parent only.
  EXPECT_EQ(HitName({20, 20}), "Child");
  EXPECT_EQ(HitName({350, 20}), "Back");
  EXPECT_EQ(HitName({500, 500}), "");
  // Sibling order is hit order: moving Back last puts it (and its child) on top.
  back.transform().SetAsLastSibling();
  // {150, 150} lies in both Back (0 to 400) and Front (100 to 300), so only the changed order can
  // change the answer.
  EXPECT_EQ(HitName({150, 150}), "Back");
}

TEST_F(UiSystemTest, HitTestSkipsInactiveDisabledAndNonTargetGraphics) {
  Box("Back", {0, 0, 400, 400});
  UiImage& front = Box("Front", {0, 0, 400, 400});
  // Front covers exactly the same area as Back and comes after it, so a hit on Back means Front
  // was skipped. Each setting is put back before the next one is tried, so the three reasons are
  // tested one at a time.
  front.SetRaycastTarget(false);
  EXPECT_EQ(HitName({50, 50}), "Back");
  front.SetRaycastTarget(true);
  front.SetEnabled(false);
  EXPECT_EQ(HitName({50, 50}), "Back");
  front.SetEnabled(true);
  front.gameObject().SetActive(false);
  EXPECT_EQ(HitName({50, 50}), "Back");
}

TEST_F(UiSystemTest, HigherCanvasSortOrderIsHitFirstWhateverTheCreationOrder) {
  Canvas& popup = Canvas::Create(world, "PopupCanvas");
  RectTransform& popupPanel = RectTransform::Create(world, "Panel", &popup.rectTransform());
  popupPanel.StretchToParent();
  popupPanel.gameObject().AddComponent<UiImage>();
  Box("Hud", {0, 0, 400, 400});
  EXPECT_EQ(HitName({50, 50}), "Panel");
  // Nothing is created or moved between the two checks: lowering the order alone hands the point
  // from Panel to Hud.
  popup.SetSortingOrder(-1);
  EXPECT_EQ(HitName({50, 50}), "Hud");
}

TEST_F(UiSystemTest, MaskClipsHitsOfWhatLiesOutsideIt) {
  RectTransform& viewport = Element("Viewport", {0, 0, 200, 200});
  viewport.gameObject().AddComponent<RectMask>();
  // Content is 600 wide in a viewport 200 wide. {400, 100} is inside Content's own rectangle but
  // past the mask, and the viewport has no image that could be hit instead.
  Box("Content", {0, 0, 600, 200}, &viewport);
  EXPECT_EQ(HitName({100, 100}), "Content");
  EXPECT_EQ(HitName({400, 100}), "");
}

TEST_F(UiSystemTest, OpenPopupSwallowsPressesMeantForWhatIsBelow) {
  int below = 0;
  int close = 0;
  // Play is created before the popup, so the popup's backdrop lies in front of it.
  CountingButton("Play", {100, 100, 200, 100}, below);
  // A popup: a full-screen backdrop catching the pointer, and its own button.
  RectTransform& popup = Element("Popup", {0, 0, 1920, 1080});
  popup.gameObject().AddComponent<UiImage>().SetColor({0, 0, 0, 0.5f});
  CountingButton("Close", {800, 400, 100, 100}, close, &popup);

  pointer.Tap({150, 150});
  EXPECT_EQ(below, 0);
  EXPECT_TRUE(ui->IsPointerOverUi());
  pointer.Tap({850, 450});
  EXPECT_EQ(close, 1);

  // The backdrop goes inactive with its object, so the same tap that was swallowed before now
  // reaches Play.
  popup.gameObject().SetActive(false);
  pointer.Tap({150, 150});
  EXPECT_EQ(below, 1);
}

TEST_F(UiSystemTest, CanvasGroupThatDoesNotBlockLetsPressesThrough) {
  int below = 0;
  CountingButton("Play", {100, 100, 200, 100}, below);
  RectTransform& overlay = Element("Overlay", {0, 0, 1920, 1080});
  // This image covers Play and would catch the press, so the group's setting decides the outcome.
  // After blocking is turned on again the count stays at 1.
  overlay.gameObject().AddComponent<UiImage>();
  CanvasGroup& group = overlay.gameObject().AddComponent<CanvasGroup>();
  group.SetBlocksInput(false);
  pointer.Tap({150, 150});
  EXPECT_EQ(below, 1);
  group.SetBlocksInput(true);
  pointer.Tap({150, 150});
  EXPECT_EQ(below, 1);
}

TEST_F(UiSystemTest, PointerOverInterfaceCountsEveryTouch) {
  Box("Hud", {0, 0, 100, 100});
  ui->ProcessPointer({{500, 500}});
  EXPECT_FALSE(ui->IsPointerOverUi());
  // The first touch and the pointer itself are both off Hud (0 to 100), so only the second touch
  // can make the answer true.
  const std::vector<Vec2> touches{{500, 500}, {50, 50}};
  ui->ProcessPointer({{500, 500}}, touches);
  EXPECT_TRUE(ui->IsPointerOverUi());
  ui->ProcessPointer({{50, 50}});
  EXPECT_TRUE(ui->IsPointerOverUi());
}

// Records the drag gesture it hears.
class DragRecorder : public Component, public DragHandler {
 public:
  std::vector<std::string> calls;
  // Sum of the deltas of the OnDrag calls. It is not cleared between gestures.
  Vec2 dragged;
  void InitializePotentialDrag(PointerEvent&) override { calls.push_back("init"); }
  void OnBeginDrag(PointerEvent&) override { calls.push_back("begin"); }
  void OnDrag(PointerEvent& event) override {
    calls.push_back("drag");
    dragged += event.delta;
  }
  void OnEndDrag(PointerEvent&) override { calls.push_back("end"); }
};

TEST_F(UiSystemTest, DragBubblesToTheNearestDragHandlerAbove) {
  RectTransform& list = Element("List", {0, 0, 400, 400});
  DragRecorder& outer = list.gameObject().AddComponent<DragRecorder>();
  RectTransform& row = Element("Row", {0, 0, 400, 100}, &list);
  DragRecorder& inner = row.gameObject().AddComponent<DragRecorder>();
  int clicks = 0;
  // The press lands on this button, and the search for a drag handler climbs from it to the row
  // and then to the list.
  CountingButton("Item", {10, 10, 100, 50}, clicks, &row);

  pointer.Down({20, 20});
  pointer.Move({25, 20});  // within the threshold: no drag yet
  pointer.Move({60, 20});
  pointer.Move({80, 30});
  pointer.Up({80, 30});
  EXPECT_EQ(inner.calls, (std::vector<std::string>{"init", "begin", "drag", "drag", "end"}));
  EXPECT_TRUE(outer.calls.empty());
  // The 5 pixels moved within the threshold are not reported: the two drags add 35 (25 to 60) and
  // 20 (60 to 80), which makes 55 and not the 60 between press and release. In y they add 0 and
  // 10.
  EXPECT_NEAR(inner.dragged.x, 55.0f, 1e-4f);
  EXPECT_NEAR(inner.dragged.y, 10.0f, 1e-4f);
  // The release at {80, 30} is still on the button (10 to 110, 10 to 60), so it is the drag that
  // cancels the click.
  EXPECT_EQ(clicks, 0);

  // Without a handler on the row the gesture goes to the list.
  inner.SetEnabled(false);
  pointer.Down({20, 20});
  pointer.Move({60, 20});
  pointer.Up({60, 20});
  // The single move of 40 pixels passes the threshold at once and yields both the begin and the
  // first drag.
  EXPECT_EQ(outer.calls, (std::vector<std::string>{"init", "begin", "drag", "end"}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(UiSystem, ReadsThePointerFromTheInputModule) {
  testing::TestWorld world;
  Input& input = world.AddSystem(std::make_unique<Input>());
  UiSystem& ui = world.AddSystem(std::make_unique<UiSystem>());
  ui.SetScreenSize({1920, 1080});
  Canvas& canvas = Canvas::Create(world, "Canvas");
  RectTransform& rect = RectTransform::Create(world, "Button", &canvas.rectTransform());
  rect.SetSizeDelta({200, 100});
  rect.gameObject().AddComponent<UiImage>();
  int clicks = 0;
  rect.gameObject().AddComponent<Button>().onClick().AddListener([&] { ++clicks; });
  // The rectangle keeps its default position, and the tap goes to the middle of the 1920 by 1080
  // screen. The click is counted once the frames have carried the tap from the input module to the
  // UI system.
  input.Tap({960, 540});
  world.StepFrames(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(ui.IsPointerOverUi());
  // The harness's driver goes through the input module too.
  testing::UiDriver driver(world);
  // No frames are stepped here: the click has been counted by the time the driver's Tap returns.
  EXPECT_TRUE(driver.Tap(rect.gameObject()));
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace engine
