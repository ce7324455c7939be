/*
 * Lays square tiles over the map background and fits them again when its scale changes. A resize
 * button goes through ScaleAxis to SetScaleBackground, which scales the background and calls
 * FitToBackground; that moves the camera and the tile parent, counts the tiles, places them and
 * hands the new bounds to the camera controller. Positions and counts derive from
 * BackgroundBounds, so the scale must be set before the rest runs. Tiles are known by their x and
 * y, which lets a later run reuse them. Awake must have found the renderer, or the bounds are
 * empty.
 */
#include "game/editor/grid_manager.h"

#include <fmt/format.h>
#include <cmath>

#include <map>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "game/battle_ui/bind_click.h"
#include "game/editor/level_design_camera_controller.h"
#include "game/editor/tile.h"
#include "game/prefabs/sprite_loading.h"

namespace game {

namespace {

// A length this far over a whole number of tiles still counts as that number: float noise of
// a stretch by 1.1 undone by a shrink by 1.1, never a real overhang.
constexpr float kCoverTolerance = 1e-3f;
// A background smaller than this each way is not laid out yet (DelayedSetScaleBackground).
constexpr float kMeasurableSize = 0.01f;
// Tiles are a checkerboard of white and light grey, both see-through.
constexpr float kTileAlpha = 0.3f;
constexpr float kOddTileGrey = 0.8f;

}  // namespace

// The tolerance is a share of a tile, not world units: 18.0005 over tiles of 1 gives 17.9995 and
// so 18 tiles, while 19.8 gives 19.799 and so 20. The negated comparisons also turn a NaN into 0.
int TilesToCover(float length, float tileSize) {
  if (!(tileSize > 0.0f) || !(length > 0.0f)) return 0;
  return static_cast<int>(std::ceil(length / tileSize - kCoverTolerance));
}

void GridManager::Awake() {
  backgroundSprite = gameObject().GetComponent<engine::SpriteRenderer>();
}

void GridManager::Start() {
  BindClick(showHideButton, *this, &GridManager::OnShowHideClick);
  if (engine::UiImage* image = showHideImage.get()) SetSprite(world(), *image, hideSprite);
  // A map opened before the first frame has laid the grid out already.
  if (!built_) SetScaleBackground(GetBackgroundScale());
  BindClick(extendWidthMapButton, *this, &GridManager::OnExtendWidthClick);
  BindClick(extendHeighthMapButton, *this, &GridManager::OnExtendHeightClick);
  BindClick(removeWidthMapButton, *this, &GridManager::OnRemoveWidthClick);
  BindClick(removeHeightMapButton, *this, &GridManager::OnRemoveHeightClick);
}

// The sprite's measured size wins over backgroundSize, and fabs keeps the extents positive for a
// mirrored background. At 18 by 10 and a scale of 1.1 in x, the extents are 9.9 and 5. With no
// background the box is empty, which makes a grid of 0 by 0 tiles.
Bounds GridManager::BackgroundBounds() const {
  const engine::SpriteRenderer* background = backgroundSprite.get();
  if (background == nullptr) return {};
  engine::Vec2 size = backgroundSize;
  if (auto* render = world().GetSystem<engine::RenderSystem>(); render && background->sprite()) {
    size = render->sprites().size(background->sprite());
  }
  const engine::Vec3 scale = background->transform().lossyScale();
  return {background->transform().position().xy(),
          {std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f}};
}

engine::Vec3 GridManager::GetBackgroundScale() const {
  const engine::SpriteRenderer* background = backgroundSprite.get();
  return background == nullptr ? engine::Vec3::One() : background->transform().localScale();
}

void GridManager::SetScaleBackground(engine::Vec3 scale) {
  engine::SpriteRenderer* background = backgroundSprite.get();
  if (background == nullptr) {
    engine::Log::Error("the grid has no background to scale");
    return;
  }
  background->transform().SetLocalScale(scale);
  FitToBackground();
}

engine::Routine GridManager::DelayedSetScaleBackground(engine::Vec3 scale) {
  engine::SpriteRenderer* background = backgroundSprite.get();
  if (background == nullptr) co_return;
  background->transform().SetLocalScale(scale);
  // The wait can outlast this component, so the grid is looked up again through the reference each
  // time; once it is gone the condition turns true, which ends the wait instead of polling for
  // ever.
  engine::Ref<GridManager> self(this);
  co_await engine::WaitUntil([self] {
    const GridManager* grid = self.get();
    if (grid == nullptr) return true;
    const engine::Vec2 size = grid->BackgroundBounds().size();
    return size.x > kMeasurableSize && size.y > kMeasurableSize;
  });
  if (GridManager* grid = self.get()) grid->FitToBackground();
}

void GridManager::FitToBackground() {
  built_ = true;
  const Bounds bounds = BackgroundBounds();
  if (engine::Camera* camera = engine::Camera::main(world())) {
    engine::Transform& eye = camera->transform();
    engine::Vec3 position = eye.position();
    const float size = camera->orthographicSize();
    // The view's left edge lands on the background's: with a left edge at -9, an orthographic size
    // of 5 and an aspect of 1.6, x becomes -9 + 8 = -1. The height changes only where the view
    // would reach past the bottom or top.
    position.x = bounds.min().x + size * camera->aspect();
    if (position.y < bounds.min().y + size) {
      position.y = bounds.min().y + size;
    } else if (position.y > bounds.max().y - size) {
      position.y = bounds.max().y - size;
    }
    eye.SetPosition(position);
  }
  if (engine::GameObject* parent = parentTile.get()) {
    // Moving the parent must not carry the tiles along: the ones the new grid leaves out stay
    // where they are (the others are placed afresh below).
    std::vector<std::pair<Tile*, engine::Vec3>> kept;
    for (Tile* tile : Tiles())
      kept.emplace_back(tile, tile->transform().position());
    const float z = parent->transform().position().z;
    parent->transform().SetPosition({bounds.min().x, bounds.max().y, z});
    for (const auto& [tile, position] : kept)
      tile->transform().SetPosition(position);
  }
  CalculateGridSize();
  GenerateGrid();
  if (LevelDesignCameraController* controller = cameraController.get()) {
    controller->UpdateCameraBounds(bounds);
  }
}

void GridManager::CalculateGridSize() {
  const engine::Vec2 size = BackgroundBounds().size();
  width = TilesToCover(size.x, tileSize);
  height = TilesToCover(size.y, tileSize);
}

std::vector<Tile*> GridManager::Tiles() const {
  std::vector<Tile*> tiles;
  if (engine::GameObject* parent = parentTile.get()) {
    for (engine::Transform* child : parent->transform().children()) {
      if (Tile* tile = child->gameObject().GetComponent<Tile>()) tiles.push_back(tile);
    }
  }
  return tiles;
}

void GridManager::GenerateGrid() {
  engine::GameObject* parent = parentTile.get();
  if (parent == nullptr) return;
  // Every tile counts, shown or hidden: a resize while the grid is hidden reuses them.
  std::map<std::pair<int, int>, Tile*> existing;
  // If two tiles share coordinates, emplace keeps the first.
  for (Tile* tile : Tiles())
    existing.emplace(std::pair{tile->x, tile->y}, tile);
  const Bounds bounds = BackgroundBounds();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Tile (0, 0) is the top left one and y counts downwards: over an 18 by 10 background
      // centred on the origin, with tiles of 1, it stands at (-8.5, 4.5) and tile (17, 9) at (8.5,
      // -4.5).
      const engine::Vec3 position{
          bounds.min().x + tileSize / 2.0f + static_cast<float>(x) * tileSize,
          bounds.max().y - tileSize / 2.0f - static_cast<float>(y) * tileSize, 0.0f};
      if (const auto it = existing.find({x, y}); it != existing.end()) {
        it->second->ChangePosition(position);
        continue;
      }
      engine::GameObject* made = world().Instantiate(tilePrefab, parent, position);
      if (made == nullptr) return;  // no tile template: logged once by Instantiate
      made->SetName(fmt::format("Tile_{}_{}", x, y));
      Tile* tile = made->GetComponent<Tile>();
      if (tile == nullptr) tile = &made->AddComponent<Tile>();
      // The next run finds this tile by these coordinates; without them it would make a second
      // tile in the same place.
      tile->SetCoordinates(x, y);
      if (auto* sprite = made->GetComponent<engine::SpriteRenderer>()) {
        const float grey = (x + y) % 2 == 0 ? 1.0f : kOddTileGrey;
        sprite->SetColor({grey, grey, grey, kTileAlpha});
      }
    }
  }
}

void GridManager::ScaleAxis(float engine::Vec3::*axis, bool grow) {
  engine::Vec3 scale = GetBackgroundScale();
  if (grow) {
    scale.*axis *= kResizeFactor;
  } else {
    // Dividing undoes a press of the opposite button up to float noise, which TilesToCover
    // forgives; a factor of 0.9 would leave 0.99 of the size after each pair.
    scale.*axis /= kResizeFactor;
  }
  SetScaleBackground(scale);
}

void GridManager::OnExtendWidthClick() {
  ScaleAxis(&engine::Vec3::x, true);
}

void GridManager::OnRemoveWidthClick() {
  ScaleAxis(&engine::Vec3::x, false);
}

void GridManager::OnExtendHeightClick() {
  ScaleAxis(&engine::Vec3::y, true);
}

void GridManager::OnRemoveHeightClick() {
  ScaleAxis(&engine::Vec3::y, false);
}

void GridManager::OnShowHideClick() {
  isShow = !isShow;
  if (engine::UiImage* image = showHideImage.get()) {
    // The button pictures what the next press does, so a shown grid carries hideSprite, as Start
    // sets it.
    SetSprite(world(), *image, isShow ? hideSprite : showSprite);
  }
  if (engine::GameObject* parent = parentTile.get()) parent->SetActive(isShow);
}

}  // namespace game
