/*
 * Runs ApplyDeckOption on a real AppData over fake storage and a fake clock, then reads the player
 * back through a new SaveSystem, so the checks cover what was saved and not just what is in
 * memory. Each test builds its own Store, so no player file carries over.
 */
#include "app/deck_option.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/testing/test_world.h"
#include "game/data/app_data.h"
#include "game/data/config/load_game_config.h"
#include "game/data/player/new_player.h"
#include "game/data/save/save_system.h"
#include "platform/clock/fake_clock.h"
#include "platform/storage/fake_storage.h"

namespace app {
namespace {

using game::AbilityType;

// The world is declared after the config, storage and clock and so is destroyed before them; the
// AppData inside it is handed all three.
struct Store {
  game::GameConfig config;
  platform::FakeStorage storage;
  platform::FakeClock clock;
  engine::testing::TestWorld world;
  game::AppData* data = nullptr;

  Store() {
    game::GameConfigResult loaded =
        game::LoadGameConfig(std::filesystem::path(GATEHOLD_SOURCE_DIR) / "assets" / "config");
    EXPECT_TRUE(loaded.config.has_value());
    config = std::move(*loaded.config);
    game::UserData player = game::CreateNewPlayer(config);
    player.takenAbilities = {AbilityType::Dinamit};
    player.selectAbilities = {AbilityType::Dinamit};
    // Saved before the scene creates AppData, so the file with Dinamit alone is there from the
    // start.
    game::SaveSystem(storage).SaveData(player);
    world.LoadScene("First", [&](engine::World& w) {
      data = &w.CreateObject("AppData").AddComponent<game::AppData>(config, storage, clock);
    });
  }
  game::UserData Saved() { return game::SaveSystem(storage).LoadData(config); }
};

TEST(DeckOption, TakesWhatIsMissingOnceAndMakesItTheDeckInThePlayerFile) {
  Store s;
  // Four names give three cards: the second Fire is dropped. The deck follows the order asked for,
  // while the taken list keeps Dinamit first and gains Fire and SlowZone behind it.
  EXPECT_EQ(ApplyDeckOption(*s.data, {"Fire", "Dinamit", "Fire", "SlowZone"}), "");
  const game::UserData saved = s.Saved();
  EXPECT_EQ(saved.takenAbilities, (std::vector<AbilityType>{AbilityType::Dinamit, AbilityType::Fire,
                                                            AbilityType::SlowZone}))
      << "a kind already taken is not taken twice";
  EXPECT_EQ(
      saved.selectAbilities,
      (std::vector<AbilityType>{AbilityType::Fire, AbilityType::Dinamit, AbilityType::SlowZone}));
  EXPECT_EQ(s.data->GetAbilityDeck().size(), 3u);
}

TEST(DeckOption, AnUnknownKindChangesNothingAndListsTheKinds) {
  Store s;
  // The valid Fire comes first on purpose: taking kinds before all names are checked would leave
  // it in the saved player.
  const std::string error = ApplyDeckOption(*s.data, {"Fire", "Balloon"});
  EXPECT_NE(error.find("'Balloon'"), std::string::npos) << error;
  for (const char* kind : {"Ballon", "Dinamit", "Fire", "portal", "SlowZone"})
    EXPECT_NE(error.find(kind), std::string::npos) << error;
  EXPECT_EQ(s.Saved().takenAbilities, std::vector<AbilityType>{AbilityType::Dinamit});
  EXPECT_EQ(ApplyDeckOption(*s.data, {"None"}).empty(), false) << "None is no ability";
}

}  // namespace
}  // namespace app
