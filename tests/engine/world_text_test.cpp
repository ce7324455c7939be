#include "engine/text/world_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/transform.h"
#include "engine/text/text_renderer.h"
#include "tests/engine/render_fixture.h"

namespace engine {
namespace {

// The 64 x 64 headless render world (32 pixels per unit) with the text module added.
class WorldTextTest : public testing::RenderFixture {
 protected:
  WorldTextTest() {
    std::string error;
    auto renderer = TextRenderer::Create(error);
    EXPECT_NE(renderer, nullptr) << error;
    if (renderer != nullptr) world.AddSystem(std::move(renderer));
    GameObject& object = world.CreateObject("Coin popup");
    object.transform().SetLocalPosition({0.5f, 0.0f});
    text = &object.AddComponent<WorldText>();
    text->SetText("+5");
    text->SetFontSize(0.6f);
  }

  // Lit pixels in columns [x0, x1).
  int LitIn(const Image& picture, int x0, int x1) const {
    int lit = 0;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = x0; x < x1; ++x)
        lit += Rgb(picture, x, y) != 0 ? 1 : 0;
    }
    return lit;
  }

  WorldText* text = nullptr;
};

TEST_F(WorldTextTest, DrawsAtItsObjectInTheWorld) {
  const Image picture = render->Capture(world);
  // Centred on x = 0.5 (pixel 48): the ink is in the right half of the screen.
  EXPECT_EQ(LitIn(picture, 0, 28), 0);
  EXPECT_GT(LitIn(picture, 32, 64), 20);
}

TEST_F(WorldTextTest, SetsTheTextOnlyWhenItChanges) {
  render->Capture(world);
  render->Capture(world);
  EXPECT_EQ(text->revision(), 1u);
  // Fades and colour changes tint the same image.
  text->SetColor({1.0f, 0.8f, 0.0f, 0.5f});
  const Image tinted = render->Capture(world);
  EXPECT_EQ(text->revision(), 1u);
  std::uint32_t brightest = 0;
  for (int y = 0; y < tinted.height; ++y) {
    for (int x = 32; x < 64; ++x)
      brightest = std::max(brightest, Rgb(tinted, x, y));
  }
  EXPECT_EQ(brightest & 0xFF, 0u) << "blue should be tinted away";
  EXPECT_GT(brightest >> 16, 0u);
  text->SetText("+10");
  render->Capture(world);
  EXPECT_EQ(text->revision(), 2u);
}

TEST_F(WorldTextTest, FollowsTheCameraDensity) {
  render->Capture(world);
  camera->SetOrthographicSize(0.5f);  // twice the pixels per unit: set again, sharper
  render->Capture(world);
  EXPECT_EQ(text->revision(), 2u);
}

}  // namespace
}  // namespace engine
