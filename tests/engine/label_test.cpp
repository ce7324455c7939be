/*
 * Renders one label without a window and examines the captured pixels, the label's revision
 * counter, its texture size and its measured size. The fixture connects a renderer, a text
 * renderer and the UI system to one world and puts the label in the left half of a small screen. A
 * capture makes the label set its text if needed, so tests change a property, capture, and then
 * read the revision or the texture.
 */
#include "engine/ui/label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "engine/text/text_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/render_fixture.h"

namespace engine {
namespace {

// A 200 x 100 screen, a canvas of the same reference size, and one label in its left half.
class LabelTest : public ::testing::Test {
 protected:
  LabelTest() {
    render = &world.AddSystem(RenderSystem::CreateHeadless(200, 100, sprites.root()));
    std::string error;
    auto text = TextRenderer::Create(error);
    EXPECT_NE(text, nullptr) << error;
    // A failed creation is already recorded as a test failure above; the check keeps a null system
    // out of the world.
    if (text != nullptr) world.AddSystem(std::move(text));
    ui = &world.AddSystem(std::make_unique<UiSystem>());
    ui->SetScreenSize({200, 100});
    canvas = &Canvas::Create(world, "Canvas");
    // With equal sizes one canvas unit is one pixel, so positions in the picture can be compared
    // with layout numbers directly.
    canvas->SetReferenceResolution({200, 100});
    RectTransform& rect = RectTransform::Create(world, "Label", &canvas->rectTransform());
    rect.SetAnchors({0, 0}, {0.5f, 1});
    // No extra size beyond the anchors: the label is exactly 100 x 100.
    rect.SetSizeDelta({});
    rect.SetAnchoredPosition({});
    label = &rect.gameObject().AddComponent<Label>();
    label->SetText("HHHH");
    label->SetFontSize(40);
    label->SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
  }

  // Counts lit pixels in the columns from x0 up to but not including x1, over the full height. The
  // shift discards the lowest byte, so a pixel counts only if a higher bit is set.
  int LitIn(const Image& picture, int x0, int x1) const {
    int lit = 0;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = x0; x < x1; ++x)
        lit += (picture.Pixel(x, y) >> 8) != 0 ? 1 : 0;
    }
    return lit;
  }

  testing::TempSprites sprites;
  testing::TestWorld world;
  RenderSystem* render = nullptr;
  UiSystem* ui = nullptr;
  Canvas* canvas = nullptr;
  Label* label = nullptr;
};

TEST_F(LabelTest, DrawsItsTextInsideItsRectangle) {
  const Image picture = render->Capture(world);
  EXPECT_GT(LitIn(picture, 0, 100), 200);
  EXPECT_EQ(LitIn(picture, 100, 200), 0);
  // Centred: the left and right quarters of the box hold about the same ink.
  const int left = LitIn(picture, 0, 50);
  const int right = LitIn(picture, 50, 100);
  // The difference may be a fifth of the total: with 500 lit pixels, up to 100.
  EXPECT_NEAR(left, right, (left + right) / 5);
}

TEST_F(LabelTest, SetsTheTextAgainOnlyWhenTextStyleOrSizeChange) {
  render->Capture(world);
  ASSERT_EQ(label->revision(), 1u);
  render->Capture(world);
  label->SetColor({1, 0, 0, 0.5f});
  render->Capture(world);
  EXPECT_EQ(label->revision(), 1u) << "unchanged text, colour and alpha cost no drawing";
  label->SetText("HHHH");
  render->Capture(world);
  EXPECT_EQ(label->revision(), 1u);
  label->SetText("1234");
  render->Capture(world);
  EXPECT_EQ(label->revision(), 2u);
  // Narrows the box from 100 to 80. The text is the same, but the new size alone forces it to be
  // set again.
  label->rectTransform().SetSizeDelta({-20, 0});
  render->Capture(world);
  EXPECT_EQ(label->revision(), 3u);
}

TEST_F(LabelTest, TextIsSetAtTheScreensScale) {
  render->Capture(world);
  const PixelRect small = render->device().TextureSize(label->texture());
  EXPECT_EQ(small.width, 100);
  // The same layout on a screen twice as large: the image has twice the pixels.
  ui->SetScreenSize({400, 200});
  render->Capture(world);
  const PixelRect large = render->device().TextureSize(label->texture());
  EXPECT_EQ(large.width, 200);
  // The box is 100 units high and each unit now covers two pixels.
  EXPECT_EQ(large.height, 200);
}

TEST_F(LabelTest, PreferredSizeGrowsWithTheText) {
  const Vec2 short_ = label->PreferredSize();
  label->SetText("HHHH HHHH");
  const Vec2 longer = label->PreferredSize();
  EXPECT_GT(short_.x, 0.0f);
  // Two words and a space are wider than twice one word, but the space adds less than half a word.
  EXPECT_GT(longer.x, 2 * short_.x);
  EXPECT_LT(longer.x, 2.5f * short_.x);
  // Wrapped at a width, it grows down instead.
  const Vec2 wrapped = label->PreferredSize(short_.x * 1.2f);
  EXPECT_LE(wrapped.x, short_.x * 1.2f + 1);
  // The width holds one word but not two, so the text breaks at the space. Two lines are well over
  // one and a half times as high as one.
  EXPECT_GT(wrapped.y, longer.y * 1.5f);
}

}  // namespace
}  // namespace engine
