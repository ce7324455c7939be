#include "game/editor/grid_manager.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/render/sprite_renderer.h"
#include "tests/game/editor/editor_fixture.h"

namespace game {
namespace {

using testing::EditorScene;

TEST(GridManager, CoversALengthWithWholeTiles) {
  const float stretched = 18.0f * GridManager::kResizeFactor;
  const struct {
    float length;
    float tileSize;
    int tiles;
  } cases[] = {
      {10.5f, 1.0f, 11},                                   // the last column overhangs
      {10.0f, 1.0f, 10},                                   // exactly ten
      {stretched / GridManager::kResizeFactor, 1.0f, 18},  // a stretch undone: no extra tile
      {stretched, 1.0f, 20},
      {3.0f, 0.5f, 6},
      {0.0f, 1.0f, 0},
      {5.0f, 0.0f, 0},  // no tile size, no tiles
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TilesToCover(c.length, c.tileSize), c.tiles) << c.length << " / " << c.tileSize;
  }
}

TEST(GridManager, LaysANamedCheckerboardFromTheTopLeft) {
  EditorScene scene;
  EXPECT_EQ(scene.grid->width, 18);
  EXPECT_EQ(scene.grid->height, 10);
  EXPECT_EQ(scene.TileCount(), 180);

  Tile* topLeft = scene.TileAt(0, 0);
  ASSERT_NE(topLeft, nullptr);
  EXPECT_EQ(topLeft->transform().position(), (engine::Vec3{-8.5f, 4.5f, 0.0f}));
  Tile* third = scene.TileAt(3, 0);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->x, 3);
  EXPECT_EQ(third->y, 0);
  EXPECT_EQ(third->transform().position(), (engine::Vec3{-5.5f, 4.5f, 0.0f}));
  EXPECT_EQ(scene.TileAt(17, 9)->transform().position(), (engine::Vec3{8.5f, -4.5f, 0.0f}));

  auto color = [&](int x, int y) {
    return scene.TileAt(x, y)->gameObject().GetComponent<engine::SpriteRenderer>()->color();
  };
  EXPECT_EQ(color(0, 0), (engine::Color{1.0f, 1.0f, 1.0f, 0.3f}));
  EXPECT_EQ(color(1, 0), (engine::Color{0.8f, 0.8f, 0.8f, 0.3f}));
  EXPECT_EQ(color(1, 1), (engine::Color{1.0f, 1.0f, 1.0f, 0.3f}));
}

TEST(GridManager, AResizeWhileHiddenMakesNoSecondSetAndAShrinkKeepsTheSurplus) {
  EditorScene scene;
  scene.Press(scene.grid->showHideButton);
  EXPECT_FALSE(scene.grid->isShow);
  EXPECT_FALSE(scene.grid->parentTile->activeSelf());

  scene.Press(scene.grid->extendWidthMapButton);
  EXPECT_EQ(scene.grid->width, 20);  // 18 x 1.1 = 19.8
  EXPECT_EQ(scene.TileCount(), 200);
  std::set<std::pair<int, int>> seen;
  for (Tile* tile : scene.grid->Tiles())
    EXPECT_TRUE(seen.insert({tile->x, tile->y}).second) << tile->gameObject().name();

  // Something stands on a column the shrink leaves out: it stays, and so does its tile.
  scene.Press(scene.grid->showHideButton);
  scene.DragCamera({-600.0f, 0.0f});  // to the right edge, where column 19 shows
  scene.Place(19, 2, MapItemType::Tree1);
  const engine::Vec3 surplus = scene.TileAt(19, 2)->transform().position();
  scene.Press(scene.grid->removeWidthMapButton);
  EXPECT_EQ(scene.grid->width, 18);
  EXPECT_EQ(scene.TileCount(), 200);
  // The tile's parent moved: its world position comes back through float arithmetic.
  const engine::Vec3 kept = scene.TileAt(19, 2)->transform().position();
  EXPECT_NEAR(kept.x, surplus.x, 1e-5f);
  EXPECT_NEAR(kept.y, surplus.y, 1e-5f);
  EXPECT_EQ(scene.TileAt(19, 2)->placedObject->transform().position(), surplus);
  EXPECT_NEAR(scene.grid->GetBackgroundScale().x, 1.0f, 1e-6f);
  // Tiles inside the grid sit on the background's new edge again.
  EXPECT_EQ(scene.TileAt(0, 0)->transform().position(), (engine::Vec3{-8.5f, 4.5f, 0.0f}));
}

TEST(GridManager, AResizeMovesTheObjectsOnTilesWithTheirTiles) {
  EditorScene scene;
  scene.Place(2, 3, MapItemType::Stone);
  scene.Press(scene.grid->extendHeighthMapButton);
  EXPECT_EQ(scene.grid->height, 11);  // 10 x 1.1 = 11, exactly enough
  Tile* tile = scene.TileAt(2, 3);
  EXPECT_NEAR(tile->transform().position().y, 5.5f - 0.5f - 3.0f, 1e-5f);
  EXPECT_EQ(tile->placedObject->transform().position(), tile->transform().position());
}

}  // namespace
}  // namespace game
