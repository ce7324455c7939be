#include "game/battle_ui/next_wave_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/camera.h"
#include "engine/testing/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "game/battle_ui/marker_spot.h"
#include "game/prefabs/battle_prefabs.h"

namespace game {
namespace {

// The real marker template on an overlay canvas of a 1280 x 720 screen, under a camera of
// size 5 at the origin (72 pixels per world unit).
struct MarkerScene {
  engine::testing::TestWorld world;
  engine::Camera* camera = nullptr;
  NextWaveView* marker = nullptr;

  MarkerScene() {
    world.AddSystem(std::make_unique<engine::UiSystem>()).SetScreenSize({1280.0f, 720.0f});
    world.LoadScene("Markers", [&](engine::World& w) {
      RegisterBattlePrefabs(w);
      engine::GameObject& eye = w.CreateObject("Main Camera");
      eye.SetTag(engine::Camera::kMainCameraTag);
      eye.transform().SetPosition({0, 0, -10});
      camera = &eye.AddComponent<engine::Camera>();
      engine::Canvas& canvas = engine::Canvas::Create(w, "HUD");
      engine::GameObject* object =
          w.Instantiate(kNextWaveTemplate, &canvas.rectTransform().gameObject());
      marker = object->GetComponent<NextWaveView>();
    });
    marker->InitView();
  }
  engine::Vec2 At() const { return marker->transform().position().xy(); }
  float ArrowDegrees() const { return marker->arrow->transform().localRotation(); }
  engine::Vec2 ArrowOffset() const { return marker->arrow->transform().localPosition().xy(); }
};

TEST(NextWaveView, StandsByAnEntranceOnScreenWithItsArrowOnTheRoad) {
  MarkerScene scene;
  // Half the 110-pixel marker at the canvas scale of 720 / 1080.
  EXPECT_NEAR(scene.marker->halfWidth(), 110.0f * 0.5f * 720.0f / 1080.0f, 1e-3f);
  scene.marker->SetPosition({-2, 0}, {0, 0});
  scene.marker->Show(0.0f);
  scene.world.StepFrames(1);
  EXPECT_FALSE(scene.marker->onEdge());
  // The entrance is at (496, 360): the marker stands 10 pixels from it towards the centre.
  EXPECT_NEAR(scene.At().x, 506.0f, 1e-2f);
  EXPECT_NEAR(scene.At().y, 360.0f, 1e-2f);
  // The first path point lies to the right: the left-pointing arrow turns half a turn.
  EXPECT_NEAR(scene.ArrowDegrees(), -180.0f, 1e-3f);
  EXPECT_NEAR(scene.ArrowOffset().x, kArrowDistance, 1e-3f);
}

TEST(NextWaveView, AnEntranceOffScreenPutsTheMarkerOnTheEdgePointingAtIt) {
  MarkerScene scene;
  scene.marker->SetPosition({0, 20}, {0, 15});  // far above the view
  scene.marker->Show(0.0f);
  scene.world.StepFrames(1);
  EXPECT_TRUE(scene.marker->onEdge());
  EXPECT_NEAR(scene.At().y, 720.0f - scene.marker->halfHeight() - kMarkerEdgeMargin, 1e-2f);
  EXPECT_NEAR(scene.At().x, 640.0f, 1e-2f);
  EXPECT_NEAR(scene.ArrowDegrees(), -90.0f, 1e-3f) << "up, at the entrance";

  // The camera scrolls the entrance into view: the marker leaves the edge and points down
  // the road.
  scene.camera->transform().SetPosition({0, 19, -10});
  scene.world.StepFrames(1);
  EXPECT_FALSE(scene.marker->onEdge());
  EXPECT_NEAR(scene.ArrowDegrees(), -270.0f, 1e-3f);
}

TEST(NextWaveView, WithoutACameraKeepsItsLastPlacement) {
  MarkerScene scene;
  scene.marker->SetPosition({-2, 0}, {0, 0});
  scene.marker->Show(0.0f);
  scene.world.StepFrames(1);
  const engine::Vec2 placed = scene.At();
  const float degrees = scene.ArrowDegrees();
  scene.world.DestroyImmediate(scene.camera->gameObject());
  scene.marker->SetPosition({30, 30}, {31, 30});
  scene.world.StepFrames(2);
  EXPECT_EQ(scene.At(), placed);
  EXPECT_EQ(scene.ArrowDegrees(), degrees);
}

}  // namespace
}  // namespace game
