// Cost of one AppData.KillEnemy on a full player record (every list filled as in a late
// game), which counts the kill and rewrites the whole encrypted player file: written on the
// main thread, against the floor of encrypting and atomically writing the same bytes to the
// same kind of folder; and handed to the background writer, against the floor of encoding the
// record alone (what the main thread must still do).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/ratio_main.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/data/app_data.h"
#include "game/data/config/load_game_config.h"
#include "game/data/player/new_player.h"
#include "game/data/save/json_fields.h"
#include "game/data/save/save_crypto.h"
#include "game/data/save/save_system.h"
#include "platform/clock/fake_clock.h"
#include "platform/storage/file_storage.h"

namespace {

// Ticks beyond 2^53, as real UTC ticks are: they must be written as exact integers.
constexpr std::int64_t kLateTicks = 638'400'000'000'000'000;

const game::GameConfig& Content() {
  static const game::GameConfig config = [] {
    game::GameConfigResult loaded =
        game::LoadGameConfig(std::filesystem::path(GATEHOLD_SOURCE_DIR) / "assets/config");
    if (!loaded.config) {
      std::fprintf(stderr, "app_data_bench: the configuration in assets/config does not load\n");
      std::exit(1);
    }
    return *loaded.config;
  }();
  return config;
}

// A player who has won every level, bought and used every tower level, bought steps of every
// upgrade line, owns every ability and has claimed every chest.
game::UserData FullRecord(const game::GameConfig& config) {
  game::UserData user = game::CreateNewPlayer(config);
  user.CoinCollect = 9'876'543;
  user.GemCollect = 54'321;
  user.starLevels.assign(config.levels.Levels.size(), 3);
  user.PurchasedTowers.clear();
  user.usedTowers.clear();
  for (const game::TowerData& tower : config.towers.towers) {
    for (std::size_t i = 0; i < tower.levels.size(); ++i) {
      user.PurchasedTowers.push_back({tower.towerType, static_cast<std::int32_t>(i)});
      user.usedTowers.push_back({tower.towerType, static_cast<std::int32_t>(i)});
    }
  }
  for (game::UpgradeData& upgrade : user.UpgradeDatas) {
    upgrade.upgradeLevel = 2;
    upgrade.percent = 17.5f;
  }
  for (game::UpgradeAbilityData& upgrade : user.UpgradeAbilityDatas) {
    upgrade.upgradeLevel = 2;
    upgrade.percent = 12.25f;
  }
  for (const game::AbilityData& ability : config.abilities.ablities) {
    user.takenAbilities.push_back(ability.abilityType);
    user.selectAbilities.push_back(ability.abilityType);
  }
  user.numberOfBuyAbilitySlot = static_cast<std::int32_t>(config.abilities.slotPrices.size());
  for (game::KillEnemy& kill : user.KillEnemies)
    kill.count = 123'456;
  user.ClaimMissionReward.assign(config.missions.Missions.size(), true);
  user.returnNotificationId = {101, 102, 103, 104, 105};
  user.freeConsumableAbilities = {game::ConsumableAbilityType::Shirinker,
                                  game::ConsumableAbilityType::BoostTurret,
                                  game::ConsumableAbilityType::BoostMoney};
  user.energyProductionLevelIndex = 1;
  user.energyCapacityLevelIndex = 1;
  user.levelTutorial = 11;
  user.finishTutorial = true;
  user.Language = "en";
  user.timeChest = kLateTicks;
  user.startOfferPackTime = kLateTicks;
  user.lastSessionTime = kLateTicks;
  return user;
}

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "app_data_bench-XXXXXX");
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// range(0): 1 with the background writer.
void BM_AppDataKillEnemy(benchmark::State& state) {
  const game::GameConfig& config = Content();
  TempFolder folder;
  platform::FileStorage storage(folder.path());
  platform::FakeClock clock;
  game::SaveSystem(storage).SaveData(FullRecord(config));
  engine::World world;
  game::AppData& data =
      world.CreateObject("AppData").AddComponent<game::AppData>(config, storage, clock);
  if (state.range(0) != 0) data.saveSystem().WriteInBackground();
  {
    bench::Measured measured(state);
    for (auto _ : state)
      data.KillEnemy(game::EnemyType::Orc);
  }
  if (!data.saveSystem().FinishWrites()) state.SkipWithError("the last record was not written");
  state.counters["file_bytes"] =
      static_cast<double>(storage.Read(game::SaveSystem::kSavePath)->size());
}

// What a kill must do on the main thread with the writer: encode the whole record.
void BM_FloorEncodeRecord(benchmark::State& state) {
  const game::UserData user = FullRecord(Content());
  bench::Measured measured(state);
  for (auto _ : state) {
    const std::string encrypted = game::SaveCrypto::Encrypt(game::ToSaveText(game::SaveJson(user)));
    benchmark::DoNotOptimize(encrypted.data());
  }
}

void BM_FloorEncryptAndReplace(benchmark::State& state) {
  const game::GameConfig& config = Content();
  TempFolder folder;
  platform::FileStorage storage(folder.path());
  game::SaveJson json = FullRecord(config);
  const std::string text = game::ToSaveText(json);
  bench::Measured measured(state);
  for (auto _ : state) {
    const std::string encrypted = game::SaveCrypto::Encrypt(text);
    if (!storage.Replace(game::SaveSystem::kSavePath, encrypted)) state.SkipWithError("write");
  }
  state.counters["file_bytes"] =
      static_cast<double>(storage.Read(game::SaveSystem::kSavePath)->size());
}

}  // namespace

BENCHMARK(BM_AppDataKillEnemy)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorEncryptAndReplace)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorEncodeRecord)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"BM_AppDataKillEnemy/0", "BM_FloorEncryptAndReplace"},
                               {"BM_AppDataKillEnemy/1", "BM_FloorEncodeRecord"}});
}
