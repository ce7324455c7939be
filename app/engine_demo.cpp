/*
 * Fills a demo scene with drifting sprites, a tiled floor and two lines, to exercise the engine's
 * rendering, input, tweens and random source. RegisterEngineDemo hands the builder to the world's
 * scene list, and loading the scene runs it. The builder creates the camera first and stops there
 * when the world has no render system, as everything after it needs sprites. Once built, the scene
 * is driven by two small components, one moving the sprites and one sliding the dashes.
 */
#include "app/engine_demo.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"

namespace app {

namespace {

// The material property behind the ice tint; Build sets its colour and DemoMover switches its
// strength, both under this name.
constexpr const char* kFreeze = "_Freeze";
// Half the view's height in world units, so the view is 10 high. The half width below follows as 5
// * 16 / 9, about 8.89.
constexpr float kCameraSize = 5.0f;
// The demo's world is 16:9 around the origin whatever the window's shape.
constexpr float kHalfWidth = kCameraSize * 16.0f / 9.0f;

// Drifts, bounces off the edges of the view and spins; a press punches it and toggles an ice
// tint through its material.
class DemoMover : public engine::Component {
 public:
  // World units per second; Update flips the sign of one axis at a time.
  engine::Vec2 velocity;
  // Added to the local rotation per second; a negative value turns the other way.
  float spin = 0.0f;

  void Update() override {
    engine::Transform& t = transform();
    engine::Vec3 p = t.localPosition();
    // Motion and spin are scaled by the frame's time, so their speed does not depend on the frame
    // rate.
    const float dt = world().time().deltaTime();
    p.x += velocity.x * dt;
    p.y += velocity.y * dt;
    if (p.x < -kHalfWidth || p.x > kHalfWidth) velocity.x = -velocity.x;
    if (p.y < -kCameraSize || p.y > kCameraSize) velocity.y = -velocity.y;
    t.SetLocalPosition(p);
    t.SetLocalRotation(t.localRotation() + spin * dt);
  }

  void OnMouseDown() override {
    if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) {
      engine::Material& material = sprite->material();
      // The value itself is the switch: above 0.5 it goes to 0, otherwise to 1, so no separate
      // flag is needed.
      material.SetFloat(kFreeze, material.GetFloat(kFreeze) > 0.5f ? 0.0f : 1.0f);
    }
    world().tweens().PunchScale(transform(), {0.4f, 0.4f, 0.0f}, 0.3f);
  }
};

// Slides its line's texture along the line.
class DemoScroll : public engine::Component {
 public:
  float speed = 1.0f;  // repeats per second

  void Update() override {
    if (auto* line = gameObject().GetComponent<engine::LineRenderer>()) {
      // The offset counts repeats of the texture: at speed 1.5, a frame of 1/60 s lowers it by
      // 0.025.
      line->SetTextureOffset(line->textureOffset() - speed * world().time().deltaTime());
    }
  }
};

void Build(engine::World& world) {
  // Null when the world has no render system; checked once the camera exists.
  engine::RenderSystem* render = world.GetSystem<engine::RenderSystem>();

  engine::GameObject& cameraObject = world.CreateObject("Main Camera");
  cameraObject.SetTag(engine::Camera::kMainCameraTag);
  cameraObject.transform().SetPosition(engine::Vec3{0, 0, -10});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.SetOrthographicSize(kCameraSize);
  camera.SetBackgroundColor({0.08f, 0.10f, 0.16f, 1.0f});
  if (render == nullptr) return;  // nothing to draw with: the camera alone

  engine::SpriteStore& sprites = render->sprites();
  // All five sprites are requested together before the single loads below pick them up by name.
  sprites.Preload({"engine-demo/ground", "engine-demo/orb", "engine-demo/crate", "engine-demo/gem",
                   "engine-demo/dash"});
  const engine::Sprite ground = sprites.Load("engine-demo/ground");
  const std::array<engine::Sprite, 3> art{sprites.Load("engine-demo/orb"),
                                          sprites.Load("engine-demo/crate"),
                                          sprites.Load("engine-demo/gem")};

  // A patchwork floor behind everything.
  const float tile = sprites.size(ground).x > 0 ? sprites.size(ground).x : 2.56f;
  // The step has to be above zero or these loops would never end, hence the fallback of 2.56 for a
  // sprite without a size. With 2.56, x runs from -8.89 in 8 columns to 9.03 and y from -5 in 5
  // rows to 5.24, 40 tiles in all. The extra tile in each limit carries the floor past the right
  // and top edges.
  for (float x = -kHalfWidth; x < kHalfWidth + tile; x += tile) {
    for (float y = -kCameraSize; y < kCameraSize + tile; y += tile) {
      engine::GameObject& floor = world.CreateObject("Floor");
      floor.transform().SetPosition(engine::Vec3{x, y, 0});
      auto& sprite = floor.AddComponent<engine::SpriteRenderer>();
      sprite.SetSprite(ground);
      // A layer below the one the movers are left on, so the floor stays behind them whatever
      // their sorting order.
      sprite.SetSortingLayer(-1);
      sprite.SetColor({0.7f, 0.7f, 0.7f, 1.0f});
    }
  }

  // Every draw below advances the world's one generator, so adding, removing or reordering a call
  // changes all the movers after it for the same seed.
  engine::Random& random = world.random();
  for (int i = 0; i < kEngineDemoMovers; ++i) {
    engine::GameObject& object = world.CreateObject("Mover");
    object.transform().SetPosition(engine::Vec3{random.Range(-kHalfWidth, kHalfWidth),
                                                random.Range(-kCameraSize, kCameraSize), 0});
    const float scale = random.Range(0.5f, 1.1f);
    object.transform().SetLocalScale({scale, scale, 1});
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    // The three pictures take turns: movers 0, 3 and 6 are orbs, 1 and 4 crates, 2 and 5 gems.
    sprite.SetSprite(art[static_cast<std::size_t>(i) % art.size()]);
    sprite.SetSortingOrder(random.Range(0, 4));
    sprite.SetColor(
        {random.Range(0.7f, 1.0f), random.Range(0.7f, 1.0f), random.Range(0.7f, 1.0f), 1.0f});
    sprite.SetFlipX(random.Value() < 0.5f);
    // Only the tint's colour is chosen here; a press later changes how strongly it applies.
    sprite.material().SetTint(kFreeze, {0.45f, 0.75f, 1.0f, 1.0f});
    // Gives the mover a shape for the pointer to hit, which OnMouseDown depends on.
    object.AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
    auto& mover = object.AddComponent<DemoMover>();
    mover.velocity = {random.Range(-1.5f, 1.5f), random.Range(-1.5f, 1.5f)};
    mover.spin = random.Range(-90.0f, 90.0f);
  }

  // A scrolling dashed path across the view, and a fading frame around it.
  engine::GameObject& path = world.CreateObject("Path");
  auto& dashes = path.AddComponent<engine::LineRenderer>();
  dashes.SetPositions({{-8, -3, 0}, {-4, 2, 0}, {0, -2, 0}, {4, 3, 0}, {8, -1, 0}});
  dashes.SetWidth(0.2f);
  dashes.SetColor({1.0f, 0.9f, 0.4f, 1.0f});
  dashes.SetTexture(sprites.Load("engine-demo/dash"));
  dashes.SetTextureTileLength(0.6f);
  // Above the movers' orders, which are drawn from 0 to 4, so the path is not hidden by them.
  dashes.SetSortingOrder(10);
  path.AddComponent<DemoScroll>().speed = 1.5f;

  engine::GameObject& frame = world.CreateObject("Frame");
  auto& border = frame.AddComponent<engine::LineRenderer>();
  border.SetPositions({{-8.5f, -4.6f, 0}, {8.5f, -4.6f, 0}, {8.5f, 4.6f, 0}, {-8.5f, 4.6f, 0}});
  // Four corners are enough: the loop closes the side from the last one back to the first.
  border.SetLoop(true);
  // Width and colour both run from a start to an end value along the line; the end colour's alpha
  // of 0.6 makes the frame fade.
  border.SetWidths(0.08f, 0.2f);
  border.SetColors({0.3f, 1.0f, 0.6f, 1.0f}, {0.2f, 0.5f, 1.0f, 0.6f});
  border.SetSortingOrder(10);
}

}  // namespace

// Has to run before the scene is asked for by name; the objects themselves are made only when it
// is loaded.
void RegisterEngineDemo(engine::World& world) {
  world.scenes().Register(kEngineDemoScene, Build);
}

}  // namespace app
