#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/locale/localization.h"
#include "engine/physics/physics2d.h"
#include "engine/testing/test_world.h"
#include "engine/ui/ui_system.h"
#include "game/battle/game_manager.h"
#include "game/battle_ui/game_ui.h"
#include "game/battle_ui/loading_view.h"
#include "game/data/app_data.h"
#include "game/data/player/new_player.h"
#include "game/data/save/save_system.h"
#include "platform/clock/fake_clock.h"
#include "platform/storage/fake_storage.h"
#include "tests/game/battle/battle_fixture.h"

namespace game::testing {

inline HintLoadingData HintSet(ModeType mode, const std::string& prefix) {
  HintLoadingData set;
  set.ModeType = mode;
  for (const char* item : {"a", "b", "c"}) {
    set.HintItems.push_back(
        {prefix + "_title_" + item, prefix + "_desc_" + item, "hints/" + prefix + "_" + item});
  }
  return set;
}

// A one-road level "1" (also a dungeon "1") with a hint set per mode and a checkpoint hint.
inline GameConfig HudConfig() {
  LevelData level;
  level.nameLevel = "1";
  level.coin = 100;
  level.health = 5;
  level.map.backgroundScale = {1, 1, 1};
  level.map.PathsList = {MakePath({{-8, 0}, {0, 0}, {8, 0}})};
  WaveData wave;
  wave.EnemiesWave = {Entry(EnemyType::Orc, 2, 1, 1.0f, 2.0f)};
  level.waves = {wave, wave};
  GameConfig config;
  config.levels.tuorialLevel = level;
  config.levels.tuorialLevel.nameLevel = "0";
  config.levels.Levels = {level};
  DungeonData dungeon;
  static_cast<LevelData&>(dungeon) = level;
  config.levels.dungeons = {dungeon};
  config.enemies.enemies = {MakeEnemyData(EnemyType::Orc, 2.0f)};
  config.guides.Guides = {HintSet(ModeType::Normal, "normal"),
                          HintSet(ModeType::Dungeon, "dungeon")};
  config.guides.HintSaveLoad = HintSet(ModeType::Normal, "checkpoint");
  return config;
}

// English and German texts ("<key> en", "<key> de") for the hint keys of HudConfig and the
// HUD's own captions.
inline std::unique_ptr<engine::Localization> HudTexts() {
  std::vector<std::string> keys{GameUI::kWaveTitleKey, GameUI::kWaveSavedKey, GameUI::kNextWaveKey};
  for (const char* prefix : {"normal", "dungeon", "checkpoint"}) {
    for (const char* part : {"title", "desc"}) {
      for (const char* item : {"a", "b"})
        keys.push_back(std::string(prefix) + "_" + part + "_" + item);
    }
  }
  std::string entries;
  for (const std::string& key : keys) {
    if (!entries.empty()) entries += ",";
    entries += "\"" + key + "\":{\"en\":\"" + key + " en\",\"de\":\"" + key + " de\"}";
  }
  std::string error;
  auto table = engine::LocaleTable::Parse(
      R"({"name":"Localization","defaultLocale":"en",
          "locales":[{"code":"en","name":"en"},{"code":"de","name":"de"}],"entries":{)" +
          entries + "}}",
      "test", error);
  return table ? std::make_unique<engine::Localization>(std::move(*table)) : nullptr;
}

// The real battle scene over HudConfig with the interface, input and texts of the game, booted
// up to its tap to start. The player has used a checkpoint before, so the loading screen shows
// the mode's hint set (not the checkpoint hint) every time.
struct HudBattle {
  GameConfig config = HudConfig();
  platform::FakeStorage storage;
  platform::FakeClock clock;
  engine::testing::TestWorld world;
  engine::Input* input = nullptr;
  engine::Localization* texts = nullptr;
  AppData* data = nullptr;

  explicit HudBattle(bool dungeon = false, const std::function<void(UserData&)>& edit = {}) {
    UserData player = CreateNewPlayer(config);
    player.useSaveLoad = true;
    if (edit) edit(player);
    SaveSystem(storage).SaveData(player);
    input = &world.AddSystem(std::make_unique<engine::Input>());
    world.AddSystem(std::make_unique<engine::Physics2D>(world));
    texts = &world.AddSystem(HudTexts());
    world.AddSystem(std::make_unique<engine::UiSystem>()).SetScreenSize({1280.0f, 720.0f});
    data = &LoadBattle(world, config, storage, clock, "1", dungeon);
    world.StepUntil([&] { return loading().finished(); }, 600);
  }
  GameManager& manager() { return *GameManager::Instance(world); }
  LoadingView& loading() { return *manager().loadingView; }
  float scale() { return world.time().timeScale(); }
  void Tap(engine::Vec2 screen) {
    input->Tap(screen);
    world.StepFrames(2);
  }
};

}  // namespace game::testing
