// The level map of a player who has won every level, dragged up and down a little every frame
// (the landscape scrolls, every button, star, dot and label moves and is drawn), against the
// floor of drawing the same sprites and label textures (the map's and the home's around it) as
// bare quads where they stand. Run at
// the shipped twelve levels and at a generated map of 120.
#include <array>
#include <string>
#include <vector>

#include "bench/home_bench.h"
#include "bench/ratio_main.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/render_device.h"
#include "engine/render/sprite_store.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/data/app_data.h"
#include "game/data/player/new_player.h"
#include "game/data/save/save_system.h"
#include "game/home/level_map/level_ui.h"
#include "game/home/main_ui.h"
#include "game/scenes/level_map_layout.h"
#include "game/scenes/main_ui_layout.h"

namespace {

// The shipped configuration with `levels` normal levels, each a copy of level 1.
game::GameConfig ConfigWithLevels(int levels) {
  game::GameConfig config = bench::ShippedConfig();
  if (levels == static_cast<int>(config.levels.Levels.size())) return config;
  const game::LevelData first = config.levels.Levels.front();
  config.levels.Levels.clear();
  config.levels.dungeons.clear();
  for (int i = 1; i <= levels; ++i) {
    game::LevelData level = first;
    level.nameLevel = std::to_string(i);
    level.seasonLevel = 1 + (i - 1) * 2 / levels;
    config.levels.Levels.push_back(level);
  }
  return config;
}

// The home over a map of `levels`, every one won with three stars, the map open and filled.
struct WonMap {
  explicit WonMap(int levels) : config(ConfigWithLevels(levels)), home(config) {
    game::UserData player = game::CreateNewPlayer(config);
    player.starLevels.assign(static_cast<std::size_t>(levels), 3);
    player.levelTutorial = 6;
    player.finishTutorial = true;
    game::SaveSystem(home.storage).SaveData(player);
    game::RegisterScenes(home.world, home.services);
    const game::LevelMapPlan plan =
        levels == 12 ? game::ShippedLevelMapPlan() : game::WindingRoadPlan(levels, {});
    home.world.scenes().Register(
        game::kMainUIScene, [plan](engine::World& w) { game::BuildMainUISceneWithMap(w, plan); });
    home.world.LoadSceneNow(game::kFirstScene);
    home.world.LoadSceneNow(game::kMainUIScene);
    home.world.StepFrames(2);
    game::MainUI* shell = game::MainUI::Instance(home.world);
    shell->LoadSeason(1);
    home.world.AdvanceRealTime(game::MainUI::kMapFillDelay + 0.5);
    map = shell->levelUI.get();
  }

  game::GameConfig config;
  bench::HomeWorld home;
  game::LevelUI* map = nullptr;
};

// A finger on the landscape that moves up and down by a few pixels every frame.
void BM_WonMapDraggedEachFrame(benchmark::State& state) {
  WonMap won(static_cast<int>(state.range(0)));
  engine::testing::UiDriver finger(won.home.world);
  const engine::Vec2 at{bench::kWidth * 0.5f, bench::kHeight * 0.45f};
  finger.Down(at);
  int frame = 0;
  for (auto _ : state) {
    const float dy = static_cast<float>((frame++ % 40) < 20 ? 4 : -4);
    finger.Move({at.x, at.y + dy * static_cast<float>(frame % 20)});
  }
  finger.Up(at);
  state.counters["buttons"] = static_cast<double>(won.map->levelItems().size());
}

// Every sprite and label texture of the map, drawn as a bare quad at its place.
class BareQuads : public engine::Drawable {
 public:
  struct Item {
    engine::TextureId texture;
    std::array<engine::DrawVertex, 4> corners;
  };
  std::vector<Item> items;

  BareQuads() { SetSpace(engine::RenderSpace::Overlay); }
  void Submit(engine::DrawList& list) override {
    for (const Item& item : items)
      list.AddQuad(item.texture, item.corners);
  }
};

void BM_FloorBareQuads(benchmark::State& state) {
  WonMap won(static_cast<int>(state.range(0)));
  engine::testing::TestWorld& world = won.home.world;
  engine::SpriteStore& sprites = won.home.render->sprites();
  auto& quads = world.CreateObject("Floor").AddComponent<BareQuads>();
  const engine::Color white = engine::Color::White();
  const auto add = [&](engine::TextureId texture, const std::array<engine::Vec2, 4>& c, float u0,
                       float v0, float u1, float v1) {
    quads.items.push_back({texture,
                           {{{c[0], {u0, v1}, white},
                             {c[1], {u1, v1}, white},
                             {c[2], {u1, v0}, white},
                             {c[3], {u0, v0}, white}}}});
  };
  // Everything the subject draws: the map and what stays over or under it.
  for (engine::UiImage* image : world.FindObjectsOfType<engine::UiImage>()) {
    if (!image->sprite()) continue;
    const engine::SpriteStore::Region region = sprites.region(image->sprite());
    add(region.texture, image->rectTransform().GetWorldCorners(), region.u0, region.v0, region.u1,
        region.v1);
  }
  for (engine::Label* label : world.FindObjectsOfType<engine::Label>()) {
    if (label->texture() == engine::TextureId{}) continue;
    add(label->texture(), label->rectTransform().GetWorldCorners(), 0, 0, 1, 1);
  }
  // The canvas stays (its textures must live) but draws nothing.
  world.FindPath("HomeCanvas")->SetActive(false);
  for (auto _ : state)
    world.StepFrames(1);
  state.counters["quads"] = static_cast<double>(quads.items.size());
}

}  // namespace

BENCHMARK(BM_WonMapDraggedEachFrame)->Arg(12)->Arg(120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorBareQuads)->Arg(12)->Arg(120)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"BM_WonMapDraggedEachFrame/12", "BM_FloorBareQuads/12"},
                               {"BM_WonMapDraggedEachFrame/120", "BM_FloorBareQuads/120"}});
}
