/*
 * Draws an image over a green background with a headless renderer, captures the frame and compares
 * three pixels per case with the colour that alpha blending would give. The fixture writes its SVG
 * sprites, creates the renderer on their folder, then adds a UI system and a canvas. A case's draw
 * function adds its image on top before the capture. Image areas count y from the bottom, while
 * probes count it from the top.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/render_fixture.h"

namespace engine {
namespace {

// Headless output blits rectangles, fills plain ones and copies opaque sprites without
// blending: each must give the picture blending triangles would. A 100 x 100 screen, one pixel
// per reference unit, a green background image under the image of each case.
class SoftwareBlitTest : public ::testing::Test {
 public:  // table cases draw through the helpers
  static constexpr int kSize = 100;

  SoftwareBlitTest() {
    // Left half red, right half blue, no transparent pixel.
    sprites.Write("split",
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                  "<rect width=\"50\" height=\"100\" fill=\"#ff0000\"/>"
                  "<rect x=\"50\" width=\"50\" height=\"100\" fill=\"#0000ff\"/></svg>");
    // A white square in the middle of a transparent frame.
    sprites.Write("inset",
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                  "<rect x=\"25\" y=\"25\" width=\"50\" height=\"50\" fill=\"#ffffff\"/></svg>");
    // For slicing: red 10 x 10 corners, green edges, a blue middle.
    sprites.Write("frame",
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"30\">"
                  "<rect width=\"30\" height=\"30\" fill=\"#00ff00\"/>"
                  "<rect x=\"10\" y=\"10\" width=\"10\" height=\"10\" fill=\"#0000ff\"/>"
                  "<rect width=\"10\" height=\"10\" fill=\"#ff0000\"/>"
                  "<rect x=\"20\" width=\"10\" height=\"10\" fill=\"#ff0000\"/>"
                  "<rect y=\"20\" width=\"10\" height=\"10\" fill=\"#ff0000\"/>"
                  "<rect x=\"20\" y=\"20\" width=\"10\" height=\"10\" fill=\"#ff0000\"/></svg>");
    render = &world.AddSystem(RenderSystem::CreateHeadless(kSize, kSize, sprites.root()));
    auto& ui = world.AddSystem(std::make_unique<UiSystem>());
    // The screen and the canvas reference have the same size, so the canvas scale is 1 and areas
    // can be given in pixels.
    ui.SetScreenSize({kSize, kSize});
    canvas = &Canvas::Create(world, "Canvas");
    canvas->SetReferenceResolution({kSize, kSize});
    Image("Background", {0, 0, kSize, kSize}).SetColor({0.0f, 1.0f, 0.0f, 1.0f});
  }

  // An image over `area` (x, y from the bottom-left), drawn above those made before it.
  UiImage& Image(const std::string& name, const Rect& area, const char* sprite = nullptr) {
    RectTransform& rect = RectTransform::Create(world, name, &canvas->rectTransform());
    // With anchors and pivot all at the bottom-left corner, the anchored position is the image's
    // lower-left corner and the size delta is its full size.
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetSizeDelta(area.size());
    rect.SetAnchoredPosition(area.min());
    auto& image = rect.gameObject().AddComponent<UiImage>();
    // An image without a sprite is a plain rectangle of its colour.
    if (sprite != nullptr) image.SetSprite(render->sprites().Load(sprite));
    return image;
  }

  // Declared before the world so that the sprite folder outlives the renderer, which the world
  // owns.
  testing::TempSprites sprites;
  testing::TestWorld world;
  RenderSystem* render = nullptr;
  Canvas* canvas = nullptr;
};

struct BlitCase {
  const char* name;
  // Takes the fixture as an argument because the table is built before any fixture exists.
  std::function<void(SoftwareBlitTest&)> draw;
  struct Probe {
    int x, y;           // screen pixel, y down
    std::uint32_t rgb;  // 0xRRGGBB
  };
  // A case needs all three: a probe left out would be zeroed and would expect black at pixel (0,
  // 0).
  Probe probes[3];
  friend void PrintTo(const BlitCase& c, std::ostream* out) { *out << c.name; }
};

class SoftwareBlit : public SoftwareBlitTest, public ::testing::WithParamInterface<BlitCase> {};

TEST_P(SoftwareBlit, DrawsWhatBlendedTrianglesWould) {
  GetParam().draw(*this);
  // Qualified because a plain `Image` here would find the fixture's helper method.
  const engine::Image picture = render->Capture(world);
  for (const auto& probe : GetParam().probes) {
    // Drops the lowest byte, which is not part of the colour compared, and leaves 0xRRGGBB.
    const std::uint32_t got = picture.Pixel(probe.x, probe.y) >> 8;
    // Channels are compared one by one, each with a tolerance of 3, which absorbs rounding in
    // blending and rasterising.
    for (int shift : {16, 8, 0}) {
      const int want = static_cast<int>(probe.rgb >> shift & 0xff);
      const int have = static_cast<int>(got >> shift & 0xff);
      EXPECT_LE(std::abs(want - have), 3) << "pixel " << probe.x << "," << probe.y << " is "
                                          << std::hex << got << ", not " << probe.rgb;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    DrawList, SoftwareBlit,
    ::testing::Values(
        BlitCase{"PlainColourFillsItsRectangle",
                 [](SoftwareBlitTest& t) {
                   // Covers x 20 to 49 and, counted from the top, rows 50 to 79. The second probe
                   // is the last pixel inside and the third lies just right of the edge.
                   t.Image("Fill", {20, 20, 30, 30}).SetColor({1.0f, 0.0f, 0.0f, 1.0f});
                 },
                 {{25, 55, 0xff0000}, {49, 79, 0xff0000}, {50, 50, 0x00ff00}}},
        BlitCase{"HalfClearColourBlends",
                 [](SoftwareBlitTest& t) {
                   // Half blue over full green leaves about 128 in both channels, and no pixel may
                   // keep the plain fill colour.
                   t.Image("Dim", {0, 0, 100, 100}).SetColor({0.0f, 0.0f, 1.0f, 0.5f});
                 },
                 {{0, 0, 0x008080}, {50, 50, 0x008080}, {99, 99, 0x008080}}},
        BlitCase{"OpaqueSpriteStretchedCoversWhatIsBelow",
                 [](SoftwareBlitTest& t) {
                   // The area is the upper half of the screen, rows 0 to 49 from the top, so the
                   // square sprite is squashed to half its height and row 75 still shows the
                   // background.
                   t.Image("Split", {0, 50, 100, 50}, "split");
                 },
                 {{10, 10, 0xff0000}, {90, 40, 0x0000ff}, {50, 75, 0x00ff00}}},
        BlitCase{"OpaqueSpriteAtHalfAlphaBlends",
                 [](SoftwareBlitTest& t) {
                   // The sprite has no transparent pixel, but the image colour's alpha of 0.5
                   // rules out a plain copy: red over green gives 0x808000.
                   t.Image("Split", {0, 0, 100, 100}, "split").SetColor({1, 1, 1, 0.5f});
                 },
                 {{10, 50, 0x808000}, {90, 50, 0x008080}, {40, 10, 0x808000}}},
        BlitCase{"TransparentPartsShowWhatIsBelow",
                 [](SoftwareBlitTest& t) {
                   // The white square covers 25 to 74 on both axes, so the first and last probes
                   // fall in the transparent frame.
                   t.Image("Inset", {0, 0, 100, 100}, "inset");
                 },
                 {{5, 5, 0x00ff00}, {50, 50, 0xffffff}, {90, 50, 0x00ff00}}},
        BlitCase{"SlicedImageKeepsCornersAndStretchesTheRest",
                 [](SoftwareBlitTest& t) {
                   UiImage& image = t.Image("Frame", {0, 0, 100, 100}, "frame");
                   image.SetType(UiImage::Type::Sliced);
                   // The 10-pixel borders keep the corners at 10 x 10 while the middle grows from
                   // 10 x 10 to 80 x 80. The probes hit the bottom-left corner, the top edge and
                   // the middle in turn.
                   image.SetBorder({10, 10, 10, 10});
                 },
                 {{3, 96, 0xff0000}, {50, 4, 0x00ff00}, {50, 50, 0x0000ff}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
