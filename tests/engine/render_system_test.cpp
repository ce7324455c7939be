#include "engine/render/render_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render_fixture.h"

namespace engine {
namespace {

using testing::RenderFixture;

// Near enough, channel by channel, for the software rasteriser's rounding.
MATCHER_P(RgbNear, expected, "") {
  for (int shift : {0, 8, 16}) {
    const int a = static_cast<int>((arg >> shift) & 0xff);
    const int b = static_cast<int>((expected >> shift) & 0xff);
    if (std::abs(a - b) > 6) return false;
  }
  return true;
}

class RenderSystemTest : public RenderFixture {
 protected:
  SpriteRenderer& AddSprite(const char* id, Vec2 at, Color color = Color::White()) {
    GameObject& object = world.CreateObject(id);
    object.transform().SetPosition(at);
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(render->sprites().Load(id));
    renderer.SetColor(color);
    return renderer;
  }
};

// A page's pixels live in its texture once drawn: a sprite loaded after the first frame is
// written straight into the texture, beside what is already there.
TEST_F(RenderSystemTest, SpritesLoadedAfterTheFirstFrameDrawOnTheSamePage) {
  SpriteRenderer& first = AddSprite("split", {0, 0});
  render->Capture(world);
  first.gameObject().SetActive(false);
  sprites.Write("green", testing::SquareSvg(100, "#00ff00"));
  SpriteRenderer& later = AddSprite("green", {0, 0});
  EXPECT_EQ(render->sprites().region(later.sprite()).texture,
            render->sprites().region(first.sprite()).texture);
  EXPECT_THAT(Rgb(render->Capture(world), 32, 32), RgbNear(0x00ff00u));
  later.gameObject().SetActive(false);
  first.gameObject().SetActive(true);
  const Image split = render->Capture(world);
  EXPECT_THAT(Rgb(split, 20, 32), RgbNear(0xff0000u));
  EXPECT_THAT(Rgb(split, 44, 32), RgbNear(0x0000ffu));
}

// A frame's new sprites are rasterised together, then the frame is built again with them: the
// first frame shows every one of them, each rasterised once.
TEST_F(RenderSystemTest, TheFirstFrameShowsEverySpriteItMeetsEachRasterisedOnce) {
  sprites.Write("green", testing::SquareSvg(100, "#00ff00"));
  camera->SetOrthographicSize(2.0f);  // 16 pixels a unit: four 1-unit sprites side by side
  AddSprite("split", {-1.5f, 0});
  AddSprite("white", {-0.5f, 0}, {1, 0, 0, 1});
  AddSprite("green", {0.5f, 0});
  AddSprite("green", {1.5f, 0});
  const Image first = render->Capture(world);
  EXPECT_EQ(render->sprites().rasterCount(), 3);
  EXPECT_THAT(Rgb(first, 4, 32), RgbNear(0xff0000u));   // split's left half
  EXPECT_THAT(Rgb(first, 12, 32), RgbNear(0x0000ffu));  // split's right half
  EXPECT_THAT(Rgb(first, 24, 32), RgbNear(0xff0000u));  // white, tinted red
  EXPECT_THAT(Rgb(first, 40, 32), RgbNear(0x00ff00u));
  EXPECT_THAT(Rgb(first, 56, 32), RgbNear(0x00ff00u));
  render->Capture(world);
  EXPECT_EQ(render->sprites().rasterCount(), 3);
}

struct OrderCase {
  const char* name;
  int layerA, orderA;  // A is created first
  int layerB, orderB;
  bool aOnTop;
};

class DrawOrder : public RenderSystemTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DrawOrder, SortingLayerThenOrderThenCreation) {
  const OrderCase& c = GetParam();
  SpriteRenderer& a = AddSprite("white", {0, 0}, {1, 0, 0, 1});
  SpriteRenderer& b = AddSprite("white", {0, 0}, {0, 0, 1, 1});
  a.SetSortingLayer(c.layerA);
  a.SetSortingOrder(c.orderA);
  b.SetSortingLayer(c.layerB);
  b.SetSortingOrder(c.orderB);
  const Image image = render->Capture(world);
  EXPECT_THAT(Rgb(image, 32, 32), RgbNear(c.aOnTop ? 0xff0000u : 0x0000ffu)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(RenderSystem, DrawOrder,
                         ::testing::Values(OrderCase{"creation", 0, 0, 0, 0, false},
                                           OrderCase{"order", 0, 5, 0, 1, true},
                                           OrderCase{"negative order", 0, -1, 0, -2, true},
                                           OrderCase{"layer beats order", 1, -100, 0, 100, true},
                                           OrderCase{"lower layer", -1, 50, 0, 0, false}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

TEST_F(RenderSystemTest, OverlayDrawsAboveTheWorldWhateverItsLayer) {
  SpriteRenderer& overlay = AddSprite("white", {32, 32}, {0, 1, 0, 1});  // screen pixels
  overlay.SetSpace(RenderSpace::Overlay);
  overlay.SetSortingLayer(-10);
  overlay.transform().SetLocalScale({20, 20, 1});  // overlay units are pixels: 20 across
  SpriteRenderer& world_ = AddSprite("white", {0, 0}, {1, 0, 0, 1});
  world_.SetSortingLayer(10);
  world_.transform().SetLocalScale({2, 2, 1});
  const Image image = render->Capture(world);
  EXPECT_THAT(Rgb(image, 32, 32), RgbNear(0x00ff00u));
}

TEST_F(RenderSystemTest, PlacesSpritesByPositionPivotScaleAndFlip) {
  SpriteRenderer& split = AddSprite("split", {0, 0});
  Image image = render->Capture(world);
  EXPECT_THAT(Rgb(image, 24, 32), RgbNear(0xff0000u));  // left half red
  EXPECT_THAT(Rgb(image, 40, 32), RgbNear(0x0000ffu));
  EXPECT_EQ(Rgb(image, 10, 32), 0u);  // 1 unit = 32 pixels wide, centred

  split.SetFlipX(true);
  image = render->Capture(world);
  EXPECT_THAT(Rgb(image, 24, 32), RgbNear(0x0000ffu));
  // A mirroring scale flips it too; with the flip it reads the right way round again.
  split.transform().SetLocalScale({-1, 1, 1});
  image = render->Capture(world);
  EXPECT_THAT(Rgb(image, 24, 32), RgbNear(0xff0000u));
  split.SetFlipX(false);
  image = render->Capture(world);
  EXPECT_THAT(Rgb(image, 24, 32), RgbNear(0x0000ffu));
  split.transform().SetLocalScale({1, 1, 1});
  // Turned a quarter turn counter-clockwise, the red half is at the bottom.
  split.transform().SetRotation(90.0f);
  image = render->Capture(world);
  EXPECT_THAT(Rgb(image, 32, 40), RgbNear(0xff0000u));
  EXPECT_THAT(Rgb(image, 32, 24), RgbNear(0x0000ffu));
  split.transform().SetRotation(0.0f);

  // Pivot at the bottom-left corner: the sprite sits up and right of its position.
  split.SetFlipX(false);
  split.SetPivot({0, 0});
  split.transform().SetPosition(Vec3{-1, -1, 0});
  image = render->Capture(world);
  EXPECT_THAT(Rgb(image, 2, 62), RgbNear(0xff0000u));
  EXPECT_THAT(Rgb(image, 28, 40), RgbNear(0x0000ffu));
  EXPECT_EQ(Rgb(image, 40, 20), 0u);

  // Turned half a turn about its pivot, it lands down and left, off the screen.
  split.transform().SetRotation(180.0f);
  image = render->Capture(world);
  EXPECT_EQ(Rgb(image, 2, 62), 0u);
  // Far outside the view it costs nothing.
  split.transform().SetPosition(Vec3{10, 10, 0});
  render->Capture(world);
  EXPECT_EQ(render->lastItemCount(), 0u);
}

TEST_F(RenderSystemTest, ChildrenFollowTheirParentsTransform) {
  GameObject& parent = world.CreateObject("Parent");
  parent.transform().SetPosition(Vec3{0.5f, 0, 0});
  parent.transform().SetLocalScale({0.5f, 0.5f, 1});
  GameObject& child = world.CreateObject("Child", &parent);
  child.transform().SetLocalPosition({-1, 0, 0});  // world x = 0
  SpriteRenderer& sprite = child.AddComponent<SpriteRenderer>();
  sprite.SetSprite(render->sprites().Load("white"));
  const Image image = render->Capture(world);
  EXPECT_THAT(Rgb(image, 32, 32), RgbNear(0xffffffu));
  EXPECT_EQ(Rgb(image, 32 + 10, 32), 0u);  // half a unit wide: 16 pixels
}

TEST_F(RenderSystemTest, ColourAlphaAndMaterialTint) {
  SpriteRenderer& sprite = AddSprite("white", {0, 0}, {1, 1, 1, 1});
  sprite.material().SetTint("_Freeze", {0.25f, 0.5f, 1.0f, 1.0f});
  sprite.material().SetFloat("_Freeze", 1.0f);
  EXPECT_THAT(Rgb(render->Capture(world), 32, 32), RgbNear(0x4080ffu));
  sprite.material().SetFloat("_Freeze", 0.0f);
  EXPECT_THAT(Rgb(render->Capture(world), 32, 32), RgbNear(0xffffffu));
  sprite.material().SetFloat("_Freeze", 5.0f);  // clamped to 1
  EXPECT_THAT(Rgb(render->Capture(world), 32, 32), RgbNear(0x4080ffu));

  sprite.SetAlpha(0.5f);
  sprite.material().SetFloat("_Freeze", 0.0f);
  EXPECT_THAT(Rgb(render->Capture(world), 32, 32), RgbNear(0x808080u));  // over black
  sprite.SetAlpha(0.0f);
  EXPECT_EQ(Rgb(render->Capture(world), 32, 32), 0u);
}

TEST_F(RenderSystemTest, DisabledOrInactiveDrawablesAreNotDrawn) {
  SpriteRenderer& sprite = AddSprite("white", {0, 0});
  sprite.SetEnabled(false);
  EXPECT_EQ(Rgb(render->Capture(world), 32, 32), 0u);
  sprite.SetEnabled(true);
  sprite.gameObject().SetActive(false);
  EXPECT_EQ(Rgb(render->Capture(world), 32, 32), 0u);
  sprite.gameObject().SetActive(true);
  EXPECT_NE(Rgb(render->Capture(world), 32, 32), 0u);
  world.DestroyImmediate(sprite.gameObject());
  EXPECT_EQ(Rgb(render->Capture(world), 32, 32), 0u);
}

TEST_F(RenderSystemTest, SpritesOfOneAtlasAndUntexturedLinesDrawInOneBatch) {
  sprites.Write("other", testing::SquareSvg(30, "#00ff00"));
  for (int i = 0; i < 200; ++i) {
    AddSprite(i % 2 == 0 ? "white" : "other", {(i % 10) * 0.2f - 1.0f, (i / 10) * 0.1f - 1.0f})
        .SetSortingOrder(i % 7);
  }
  LineRenderer& line = world.CreateObject("Line").AddComponent<LineRenderer>();
  line.SetPositions({{-1, 0, 0}, {1, 0, 0}});
  line.SetSortingOrder(3);
  render->Capture(world);
  EXPECT_EQ(render->lastItemCount(), 201u);
  EXPECT_EQ(render->lastBatchCount(), 1);
}

TEST_F(RenderSystemTest, LinesRunThroughTheirPointsWithWidthAndColour) {
  LineRenderer& line = world.CreateObject("Line").AddComponent<LineRenderer>();
  line.SetPositions({{-1, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -1, 0}});
  line.SetWidth(0.25f);
  line.SetColor({0, 1, 0, 1});
  const Image image = render->Capture(world);
  EXPECT_THAT(Rgb(image, 8, 16), RgbNear(0x00ff00u));   // on the first segment (y = 0.5)
  EXPECT_THAT(Rgb(image, 48, 50), RgbNear(0x00ff00u));  // on the second (x = 0.5)
  EXPECT_EQ(Rgb(image, 8, 24), 0u);                     // 0.25 wide: 4 pixels each side
  EXPECT_EQ(Rgb(image, 20, 40), 0u);

  // Local space follows the object.
  line.SetUseWorldSpace(false);
  line.transform().SetPosition(Vec3{0, -0.75f, 0});
  const Image moved = render->Capture(world);
  EXPECT_EQ(Rgb(moved, 8, 16), 0u);
  EXPECT_THAT(Rgb(moved, 8, 40), RgbNear(0x00ff00u));
}

TEST_F(RenderSystemTest, ATexturedLineScrollsWithItsOffset) {
  // Left half red, right half blue, repeated every half unit along a line across the screen.
  LineRenderer& line = world.CreateObject("Line").AddComponent<LineRenderer>();
  line.SetPositions({{-1, 0, 0}, {1, 0, 0}});
  line.SetWidth(0.5f);
  line.SetTexture(render->sprites().Load("split"));
  line.SetTextureTileLength(0.5f);
  Image image = render->Capture(world);
  // A repeat is 16 pixels: red for 8, blue for 8, starting at the left edge.
  EXPECT_THAT(Rgb(image, 4, 32), RgbNear(0xff0000u));
  EXPECT_THAT(Rgb(image, 12, 32), RgbNear(0x0000ffu));
  EXPECT_THAT(Rgb(image, 20, 32), RgbNear(0xff0000u));
  line.SetTextureOffset(0.5f);  // half a repeat along
  image = render->Capture(world);
  EXPECT_THAT(Rgb(image, 4, 32), RgbNear(0x0000ffu));
  EXPECT_THAT(Rgb(image, 12, 32), RgbNear(0xff0000u));
}

TEST_F(RenderSystemTest, HeadlessFramesDrawNothingUntilAskedAndScreenshotsArePngs) {
  AddSprite("split", {0, 0});
  render->Capture(world);
  EXPECT_EQ(render->lastItemCount(), 1u);
  AddSprite("white", {0.5f, 0.5f});
  world.StepFrames(3);
  EXPECT_EQ(render->lastItemCount(), 1u);  // simulation frames drew nothing

  const std::string path = (std::filesystem::path(sprites.root()) / "shot.png").string();
  std::string error;
  ASSERT_TRUE(render->SaveScreenshot(world, path, &error)) << error;
  const auto loaded = LoadImage(path, &error);
  ASSERT_TRUE(loaded.has_value()) << error;
  EXPECT_EQ(loaded->width, kSize);
  EXPECT_EQ(loaded->height, kSize);
  EXPECT_THAT(Rgb(*loaded, 24, 32), RgbNear(0xff0000u));
  EXPECT_FALSE(render->SaveScreenshot(world, "/no/such/folder/shot.png", &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine
