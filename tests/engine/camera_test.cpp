/*
 * Checks how an orthographic camera converts between screen pixels and world units, which sizes it
 * refuses and which camera Camera::main picks. The orthographic size is half the visible height in
 * world units, and the visible width follows from the viewport's aspect. The viewport comes from
 * SetViewportSize or, when the camera is enabled in a world with a render system, from that
 * system's output.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/render_system.h"
#include "engine/testing/test_world.h"

namespace engine {
namespace {

// One camera setup. The table mixes landscape, portrait and square viewports with shifted
// positions, so that a mistake in aspect or offset shows up.
struct CameraCase {
  int width;
  int height;
  float size;
  Vec2 position;
};

class CameraConversions : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraConversions, RoundTripsAndFramesTheVisibleArea) {
  const CameraCase& c = GetParam();
  testing::TestWorld world;
  GameObject& object = world.CreateObject("Camera");
  // The depth of -10 has no part in the expected values; the conversions work on x and y.
  object.transform().SetPosition(Vec3{c.position.x, c.position.y, -10.0f});
  Camera& camera = object.AddComponent<Camera>();
  camera.SetOrthographicSize(c.size);
  camera.SetViewportSize(c.width, c.height);

  EXPECT_FLOAT_EQ(camera.aspect(), static_cast<float>(c.width) / c.height);
  // The screen's centre is the camera's position; its corners are size * aspect by size away.
  const Vec2 centre = camera.ScreenToWorld({c.width * 0.5f, c.height * 0.5f});
  EXPECT_NEAR(centre.x, c.position.x, 1e-4f);
  EXPECT_NEAR(centre.y, c.position.y, 1e-4f);
  // For 1280 x 720 at size 5 the aspect is about 1.778, so this corner is 8.889 right of the
  // camera and 5 above it. Screen y grows upwards here, with (0, 0) at the bottom left.
  const Vec2 topRight =
      camera.ScreenToWorld({static_cast<float>(c.width), static_cast<float>(c.height)});
  EXPECT_NEAR(topRight.x, c.position.x + c.size * camera.aspect(), 1e-3f);
  EXPECT_NEAR(topRight.y, c.position.y + c.size, 1e-3f);
  const Vec2 bottomLeft = camera.ScreenToWorld({0.0f, 0.0f});
  EXPECT_NEAR(bottomLeft.x, c.position.x - c.size * camera.aspect(), 1e-3f);
  EXPECT_NEAR(bottomLeft.y, c.position.y - c.size, 1e-3f);

  for (const Vec2 screen : {Vec2{0, 0}, Vec2{13.5f, 400}, Vec2{c.width * 0.9f, c.height * 0.1f}}) {
    // Pixels get a wider tolerance than world units because one unit spans many of them: 720
    // pixels over 10 units is 72 pixels each.
    const Vec2 back = camera.WorldToScreen(camera.ScreenToWorld(screen));
    EXPECT_NEAR(back.x, screen.x, 1e-2f);
    EXPECT_NEAR(back.y, screen.y, 1e-2f);
  }
  // Some of these points are off screen, such as the origin for the camera at (100, -50), so the
  // conversions must not clamp.
  for (const Vec2 point : {Vec2{0, 0}, Vec2{-3.25f, 7.5f}, Vec2{c.position.x + 1, c.position.y}}) {
    const Vec2 back = camera.ScreenToWorld(camera.WorldToScreen(point));
    EXPECT_NEAR(back.x, point.x, 1e-3f);
    EXPECT_NEAR(back.y, point.y, 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Camera, CameraConversions,
                         ::testing::Values(CameraCase{1280, 720, 5.0f, {0, 0}},
                                           CameraCase{720, 1280, 5.0f, {2.5f, -1.0f}},
                                           CameraCase{1920, 1080, 8.5f, {-12, 4}},
                                           CameraCase{1000, 1000, 0.5f, {0.25f, 0.25f}},
                                           CameraCase{2400, 1080, 12.0f, {100, -50}}));

TEST(Camera, ViewportResizeKeepsHeightInWorldUnits) {
  testing::TestWorld world;
  Camera& camera = world.CreateObject("Camera").AddComponent<Camera>();
  camera.SetOrthographicSize(5.0f);
  camera.SetViewportSize(1280, 720);
  // The wider viewport shows more at the sides: half the width grows from 8.889 to 13.333 units
  // while half the height stays 5.
  camera.SetViewportSize(1920, 720);
  EXPECT_FLOAT_EQ(camera.halfExtents().y, 5.0f);
  EXPECT_FLOAT_EQ(camera.halfExtents().x, 5.0f * 1920.0f / 720.0f);
  EXPECT_FLOAT_EQ(camera.ScreenToWorld({1920, 360}).x, 5.0f * 1920.0f / 720.0f);
}

TEST(Camera, RefusesSizesAndViewportsThatWouldDivideByZero) {
  testing::TestWorld world;
  Camera& camera = world.CreateObject("Camera").AddComponent<Camera>();
  camera.SetOrthographicSize(3.0f);
  camera.SetOrthographicSize(0.0f);
  camera.SetOrthographicSize(-1.0f);
  // A refused call changes nothing, so the size is still 3 and the width is still the default of
  // 1280.
  camera.SetViewportSize(0, 100);
  EXPECT_FLOAT_EQ(camera.orthographicSize(), 3.0f);
  EXPECT_EQ(camera.pixelWidth(), 1280);
}

TEST(Camera, TakesTheOutputSizeAsItIsEnabledBeforeAnythingIsDrawn) {
  // A scene that fits its camera as it starts must see the real screen, not the default.
  testing::TestWorld world;
  auto render = RenderSystem::CreateHeadless(240, 108);
  if (render == nullptr) GTEST_SKIP() << "no software renderer here";
  // The render system has to be in the world before the camera is enabled, because that is when
  // the camera takes its size.
  world.AddSystem(std::move(render));
  GameObject& object = world.CreateObject("Camera");
  // With the object inactive the camera can be added without being enabled, which leaves the
  // default size visible for a check.
  object.SetActive(false);
  Camera& camera = object.AddComponent<Camera>();
  EXPECT_EQ(camera.pixelWidth(), 1280) << "not enabled yet";
  object.SetActive(true);
  EXPECT_EQ(camera.pixelWidth(), 240);
  EXPECT_EQ(camera.pixelHeight(), 108);
  EXPECT_FLOAT_EQ(camera.aspect(), 240.0f / 108.0f);
}

TEST(Camera, MainPrefersTheTaggedActiveCamera) {
  testing::TestWorld world;
  Camera& first = world.CreateObject("First").AddComponent<Camera>();
  GameObject& tagged = world.CreateObject("Main");
  // The tagged camera is created second, so it is the tag and not the order of creation that makes
  // it win.
  tagged.SetTag(Camera::kMainCameraTag);
  Camera& main = tagged.AddComponent<Camera>();
  EXPECT_EQ(Camera::main(world), &main);
  tagged.SetActive(false);
  EXPECT_EQ(Camera::main(world), &first);
  // Neither camera counts now: one is on an inactive object and the other is a disabled component,
  // which leaves null.
  first.SetEnabled(false);
  EXPECT_EQ(Camera::main(world), nullptr);
}

}  // namespace
}  // namespace engine
