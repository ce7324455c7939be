/*
 * Draws interface images into an off-screen picture and checks single pixels and the share that is
 * lit. The fixture sets up the sprite files, the render and interface systems, a canvas and a
 * stretched image; a test changes that image or adds others, then calls Capture and reads the
 * result. Covered are the fill methods, fitting a sprite without distortion, clipping by a mask,
 * and putting off rasterising until a sprite shows.
 */
#include "engine/ui/ui_image.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/render_fixture.h"

namespace engine {
namespace {

using Fill = UiImage::FillMethod;
using Origin = UiImage::FillOrigin;

// A 100 x 100 screen with a canvas of the same reference size (one pixel per unit) and a white
// image covering it, over a black background.
class UiImageTest : public ::testing::Test {
 protected:
  // Screen and canvas share this size, so one unit is one pixel. The probe positions and offsets
  // in the tests are written for 100 and must change with it.
  static constexpr int kSize = 100;

  UiImageTest() {
    // Both files are written before the render system is created on their folder. The second
    // sprite is red on its left half and blue on its right, so cutting, squashing and shifting can
    // be told apart.
    sprites.Write("white", testing::SquareSvg(100));
    sprites.Write("split",
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                  "<rect width=\"50\" height=\"100\" fill=\"#ff0000\"/>"
                  "<rect x=\"50\" width=\"50\" height=\"100\" fill=\"#0000ff\"/></svg>");
    render = &world.AddSystem(RenderSystem::CreateHeadless(kSize, kSize, sprites.root()));
    ui = &world.AddSystem(std::make_unique<UiSystem>());
    ui->SetScreenSize({kSize, kSize});
    canvas = &Canvas::Create(world, "Canvas");
    canvas->SetReferenceResolution({kSize, kSize});
    RectTransform& rect = RectTransform::Create(world, "Image", &canvas->rectTransform());
    rect.StretchToParent();
    image = &rect.gameObject().AddComponent<UiImage>();
  }

  // Fraction of lit pixels, and whether each probe (x right, y down) is lit.
  float Coverage(const Image& picture) const {
    // Colour sits in the upper three bytes of a pixel, so the shift drops the lowest byte and
    // leaves 0 for black alone. A partly covered edge pixel counts as fully lit.
    int lit = 0;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x)
        lit += (picture.Pixel(x, y) >> 8) != 0 ? 1 : 0;
    }
    return static_cast<float>(lit) / (kSize * kSize);
  }
  static bool Lit(const Image& picture, int x, int y) { return (picture.Pixel(x, y) >> 8) != 0; }

  // Members are destroyed in reverse order, so the sprite folder outlives the world and the render
  // system handed to it. The pointers below refer to things the world was given or created.
  testing::TempSprites sprites;
  testing::TestWorld world;
  RenderSystem* render = nullptr;
  UiSystem* ui = nullptr;
  Canvas* canvas = nullptr;
  UiImage* image = nullptr;
};

struct FillCase {
  const char* name;
  Fill method;
  Origin origin;
  bool clockwise;
  float amount;
  struct Probe {
    int x, y;  // screen pixel, y down
    bool lit;
  };
  Probe probes[3];
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second Test base
// beside the one UiImageTest already has.
class UiImageFill : public UiImageTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(UiImageFill, ShowsTheFilledPart) {
  const FillCase& c = GetParam();
  image->SetType(UiImage::Type::Filled);
  image->SetFillMethod(c.method);
  image->SetFillOrigin(c.origin);
  image->SetFillClockwise(c.clockwise);
  image->SetFillAmount(c.amount);
  const Image picture = render->Capture(world);
  // The tolerance allows 300 of the 10,000 pixels for edges. Coverage alone would accept the right
  // amount in the wrong place, such as a left quarter drawn at the right, so the probes check
  // where it lies.
  EXPECT_NEAR(Coverage(picture), c.amount, 0.03f) << c.name;
  for (const auto& probe : c.probes) {
    EXPECT_EQ(Lit(picture, probe.x, probe.y), probe.lit)
        << c.name << " at " << probe.x << "," << probe.y;
  }
}

// Radial fills start at the middle of the origin's edge and sweep around the centre as seen on
// screen. Top clockwise by 0.25 goes from twelve to three o'clock and lights the upper right
// quarter. Left clockwise by 0.125 rises 45 degrees from nine o'clock: (3, 30) lies about 23
// degrees up and is lit, (30, 3) about 67 degrees and is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiImageFill,
    ::testing::Values(FillCase{"LeftQuarter",
                               Fill::Horizontal,
                               Origin::Left,
                               true,
                               0.25f,
                               {{10, 50, true}, {40, 50, false}, {90, 50, false}}},
                      FillCase{"RightHalf",
                               Fill::Horizontal,
                               Origin::Right,
                               true,
                               0.5f,
                               {{10, 50, false}, {60, 50, true}, {90, 10, true}}},
                      FillCase{"BottomThird",
                               Fill::Vertical,
                               Origin::Bottom,
                               true,
                               0.3f,
                               {{50, 90, true}, {50, 60, false}, {50, 10, false}}},
                      FillCase{"TopTenth",
                               Fill::Vertical,
                               Origin::Top,
                               true,
                               0.1f,
                               {{50, 5, true}, {50, 20, false}, {50, 95, false}}},
                      FillCase{"TopClockwiseQuarter",
                               Fill::Radial360,
                               Origin::Top,
                               true,
                               0.25f,
                               {{75, 25, true}, {25, 25, false}, {75, 75, false}}},
                      FillCase{"TopCounterClockwiseQuarter",
                               Fill::Radial360,
                               Origin::Top,
                               false,
                               0.25f,
                               {{25, 25, true}, {75, 25, false}, {25, 75, false}}},
                      FillCase{"BottomCounterClockwiseHalf",
                               Fill::Radial360,
                               Origin::Bottom,
                               false,
                               0.5f,
                               {{75, 25, true}, {75, 75, true}, {25, 50, false}}},
                      FillCase{"LeftClockwiseEighth",
                               Fill::Radial360,
                               Origin::Left,
                               true,
                               0.125f,
                               {{3, 30, true}, {30, 3, false}, {3, 70, false}}},
                      FillCase{"RightClockwiseThreeQuarters",
                               Fill::Radial360,
                               Origin::Right,
                               true,
                               0.75f,
                               {{75, 75, true}, {25, 25, true}, {75, 25, false}}},
                      FillCase{"Full",
                               Fill::Radial360,
                               Origin::Top,
                               true,
                               1.0f,
                               {{1, 1, true}, {98, 98, true}, {50, 50, true}}},
                      FillCase{"Empty",
                               Fill::Radial360,
                               Origin::Top,
                               true,
                               0.0f,
                               {{1, 1, false}, {98, 98, false}, {50, 50, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiImageTest, FillAmountIsClamped) {
  image->SetFillAmount(1.5f);
  EXPECT_EQ(image->fillAmount(), 1.0f);
  image->SetFillAmount(-0.5f);
  EXPECT_EQ(image->fillAmount(), 0.0f);
}

TEST_F(UiImageTest, HorizontalFillCutsTheSpriteInsteadOfSquashingIt) {
  image->SetSprite(render->sprites().Load("split"));
  image->SetType(UiImage::Type::Filled);
  // Fill method and origin are left at their defaults, which the checks below expect to be
  // horizontal from the left.
  image->SetFillAmount(0.5f);
  const Image picture = render->Capture(world);
  // Only the sprite's red left half shows, unstretched.
  EXPECT_EQ(picture.Pixel(10, 50) >> 8, 0xff0000u);
  // This pixel tells the two apart: the whole sprite squashed into x 0..50 would turn blue from 25
  // on, while the cut sprite stays red up to 50.
  EXPECT_EQ(picture.Pixel(45, 50) >> 8, 0xff0000u);
  EXPECT_EQ(picture.Pixel(60, 50) >> 8, 0u);
}

TEST_F(UiImageTest, PreserveAspectFitsTheSpriteAroundThePivot) {
  image->SetSprite(render->sprites().Load("split"));
  image->rectTransform().SetSizeDelta({0, -50});  // 100 x 50 for a square sprite
  // The square sprite shrinks to 50 x 50 in the middle, x 25..75, with red up to 50 and blue after
  // it. Without this setting it would stretch over the full width and light the pixels at 10 and
  // 90 too.
  image->SetPreserveAspect(true);
  const Image picture = render->Capture(world);
  EXPECT_EQ(picture.Pixel(10, 50) >> 8, 0u);  // left of the centred square
  EXPECT_EQ(picture.Pixel(30, 50) >> 8, 0xff0000u);
  EXPECT_EQ(picture.Pixel(70, 50) >> 8, 0x0000ffu);
  EXPECT_EQ(picture.Pixel(90, 50) >> 8, 0u);
}

TEST_F(UiImageTest, ASpriteOffScreenOrOutsideItsMaskIsRasterisedOnlyOnceItShows) {
  RectTransform& viewport = image->rectTransform();
  viewport.SetSizeDelta({-50, 0});  // the middle half: x 25..75
  viewport.gameObject().AddComponent<RectMask>();
  image->SetColor({0, 0, 0, 0});
  RectTransform& masked = RectTransform::Create(world, "Masked", &viewport);
  masked.SetSizeDelta({20, 20});
  masked.SetAnchoredPosition({40, 0});  // x 80..100: right of the viewport, on screen
  masked.gameObject().AddComponent<UiImage>().SetSprite(render->sprites().Load("split"));
  RectTransform& parked = RectTransform::Create(world, "Parked", &canvas->rectTransform());
  parked.SetSizeDelta({20, 20});
  // 200 units right of the canvas centre puts it at x 240..260, well off the screen.
  parked.SetAnchoredPosition({kSize * 2, 0});
  parked.gameObject().AddComponent<UiImage>().SetSprite(render->sprites().Load("white"));
  render->Capture(world);
  // Loading the two sprites and capturing a frame has cost no raster, as one is clipped away and
  // the other off screen.
  EXPECT_EQ(render->sprites().rasterCount(), 0);
  parked.SetAnchoredPosition({0, 0});
  render->Capture(world);
  EXPECT_EQ(render->sprites().rasterCount(), 1);
  masked.SetAnchoredPosition({0, 0});
  render->Capture(world);
  // The white sprite is drawn again in this capture, yet the count rises by one only, for the
  // split sprite: a raster once made is used again.
  EXPECT_EQ(render->sprites().rasterCount(), 2);
}

TEST_F(UiImageTest, MaskClipsDrawing) {
  RectTransform& viewport = image->rectTransform();
  viewport.SetSizeDelta({-50, 0});  // the middle half: x 25..75
  viewport.gameObject().AddComponent<RectMask>();
  // The viewport's own image is made transparent so that lit pixels can come from the content
  // alone.
  image->SetColor({0, 0, 0, 0});
  RectTransform& content = RectTransform::Create(world, "Content", &viewport);
  // Centred on the viewport, the content would span x 0..100 unclipped. The probes sit 5 pixels to
  // either side of the mask's edges at 25 and 75, clear of any edge blending.
  content.SetSizeDelta({100, 100});
  content.gameObject().AddComponent<UiImage>();
  const Image picture = render->Capture(world);
  EXPECT_FALSE(Lit(picture, 20, 50));
  EXPECT_TRUE(Lit(picture, 30, 50));
  EXPECT_TRUE(Lit(picture, 70, 50));
  EXPECT_FALSE(Lit(picture, 80, 50));
}

}  // namespace
}  // namespace engine
