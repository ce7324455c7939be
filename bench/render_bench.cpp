// A frame of 2,000 sprites from one atlas in the software renderer, against the floor of the
// same number of bare SDL_RenderCopy calls of the same atlas texture onto the same surface.
#include <SDL.h>

#include <vector>

#include "bench/ratio_main.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/test_world.h"

namespace {

// Measures drawing a frame of sprites through the render system against copying the same image
// directly with SDL. Both benchmarks construct a full Scene, and the direct one borrows its
// renderer, atlas texture and source rectangle, then copies to destinations computed before timing
// starts. Each reports the sprite count as items processed, so throughput per sprite is comparable
// as well as time per frame.
constexpr int kSprites = 2'000;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kCameraSize = 5.0f;

struct Scene {
  engine::testing::TestWorld world;
  engine::RenderSystem* render = nullptr;
  engine::Sprite sprite;

  Scene() {
    render = &world.AddSystem(engine::RenderSystem::CreateHeadless(kWidth, kHeight));
    engine::GameObject& cameraObject = world.CreateObject("Camera");
    cameraObject.SetTag(engine::Camera::kMainCameraTag);
    cameraObject.AddComponent<engine::Camera>().SetOrthographicSize(kCameraSize);
    sprite = render->sprites().Load("engine-demo/orb");
    engine::Random& random = world.random();
    for (int i = 0; i < kSprites; ++i) {
      engine::GameObject& object = world.CreateObject("Sprite");
      object.transform().SetPosition(
          engine::Vec3{random.Range(-8.5f, 8.5f), random.Range(-4.7f, 4.7f), 0});
      auto& renderer = object.AddComponent<engine::SpriteRenderer>();
      renderer.SetSprite(sprite);
      renderer.SetSortingOrder(random.Range(0, 4));
    }
    // Drawing once here keeps that one-off cost out of the timed loops, and happens before the
    // floor benchmark fetches the atlas texture.
    render->DrawFrame(world);  // rasterises and uploads the atlas
  }
};

void BM_SpriteRendererFrame(benchmark::State& state) {
  Scene scene;
  bench::Measured measured(state);
  for (auto _ : state)
    scene.render->DrawFrame(scene.world);
  // Read once after the loop, so it describes the last frame drawn, not a sum over iterations.
  state.counters["batches"] = scene.render->lastBatchCount();
  state.SetItemsProcessed(state.iterations() * kSprites);
}

void BM_FloorBareRenderCopy(benchmark::State& state) {
  Scene scene;
  engine::detail::RenderDevice& device = scene.render->device();
  SDL_Renderer* renderer = device.renderer();
  // The same atlas page and the same source rectangle the sprite renderer draws from.
  SDL_Texture* texture = device.texture(scene.render->sprites().region(scene.sprite).texture);
  const engine::PixelRect source = scene.render->sprites().pixelRect(scene.sprite);
  const SDL_Rect from{source.x, source.y, source.width, source.height};

  engine::Random random(7);
  std::vector<SDL_FRect> destinations;
  for (int i = 0; i < kSprites; ++i) {
    // Subtracting the sprite's size keeps the whole copy on the surface: a 64-pixel-wide source
    // gets x up to 1280 - 64 = 1216. The factor 1.0f makes the bound a float like the lower one.
    destinations.push_back({random.Range(0.0f, kWidth - source.width * 1.0f),
                            random.Range(0.0f, kHeight - source.height * 1.0f),
                            static_cast<float>(source.width), static_cast<float>(source.height)});
  }
  bench::Measured measured(state);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const SDL_FRect& destination : destinations) {
      SDL_RenderCopyF(renderer, texture, &from, &destination);
    }
    // SDL may queue the copies. Flushing makes each iteration pay for its own drawing, since
    // nothing is presented here.
    SDL_RenderFlush(renderer);
  }
  state.SetItemsProcessed(state.iterations() * kSprites);
}

}  // namespace

// Keep the same unit on both benchmarks: the reporter divides times already scaled to each run's
// unit, so milliseconds over microseconds would put the ratio out by a factor of 1,000.
BENCHMARK(BM_SpriteRendererFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorBareRenderCopy)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, {{"BM_SpriteRendererFrame", "BM_FloorBareRenderCopy"}});
}
