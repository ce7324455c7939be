#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/data/config/config_types.h"
#include "game/editor/bounds.h"

namespace game {

class LevelDesignCameraController;
class Tile;

// The editor's grid of square tiles over the map background (a component on the background's
// object). The grid covers the background, follows it when it is stretched or shrunk, and
// never destroys a tile: a grid that shrinks leaves its surplus tiles, and what stands on them,
// where they are.
class GridManager : public engine::Component {
 public:
  // Each resize button stretches or shrinks the background by this factor in its axis.
  static constexpr float kResizeFactor = 1.1f;

  // Scene data.
  TemplateName tilePrefab;
  float tileSize = 1.0f;
  engine::Ref<engine::GameObject> parentTile;
  engine::Ref<engine::UiImage> showHideImage;
  engine::Ref<engine::Button> showHideButton;
  SpriteId showSprite;
  SpriteId hideSprite;
  engine::Ref<engine::Button> extendWidthMapButton;
  engine::Ref<engine::Button> extendHeighthMapButton;
  engine::Ref<engine::Button> removeWidthMapButton;
  engine::Ref<engine::Button> removeHeightMapButton;
  engine::Ref<LevelDesignCameraController> cameraController;
  // The background's size at scale 1 where no renderer measures its sprite (headless runs).
  engine::Vec2 backgroundSize{18.0f, 10.0f};

  // The grid's size in tiles.
  int width = 0;
  int height = 0;
  bool isShow = true;
  // The background's renderer, on this object.
  engine::Ref<engine::SpriteRenderer> backgroundSprite;

  // Scales the background, puts the camera on its left edge, and rebuilds the grid and the
  // camera's range over it.
  void SetScaleBackground(engine::Vec3 scale);
  // The same, once the background has a measurable size (nothing starts it).
  engine::Routine DelayedSetScaleBackground(engine::Vec3 scale);
  void CalculateGridSize();
  void GenerateGrid();
  engine::Vec3 GetBackgroundScale() const;
  // The background's world bounds now.
  Bounds BackgroundBounds() const;
  // Every tile under the tile parent, shown or not, in creation order.
  std::vector<Tile*> Tiles() const;

  void OnExtendWidthClick();
  void OnRemoveWidthClick();
  void OnExtendHeightClick();
  void OnRemoveHeightClick();
  void OnShowHideClick();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ScaleAxis(float engine::Vec3::*axis, bool grow);
  void FitToBackground();

  bool built_ = false;
};

// The number of tiles of `tileSize` that cover `length`: rounded up, but a length a hair over a
// whole number (a stretch undone by a shrink) needs no extra tile. 0 for a tile size of 0.
int TilesToCover(float length, float tileSize);

}  // namespace game
