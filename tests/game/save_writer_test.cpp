// The player file written by a thread of its own: the newest record always reaches the disk,
// a killed game never leaves a file that cannot be read, and failures are retried and said once.
#include "game/data/save/save_writer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/data/config/game_config.h"
#include "game/data/save/save_crypto.h"
#include "game/data/save/save_system.h"
#include "platform/storage/fake_storage.h"
#include "platform/storage/file_storage.h"

namespace game {
namespace {

constexpr std::chrono::milliseconds kWait{5000};

struct TempFolder {
  std::filesystem::path path;
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gatehold-writer-XXXXXX");
    path = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

// The kills of the player record on disk; -1 when the file is missing or cannot be read.
long long KillsOnDisk(platform::Storage& storage) {
  const auto content = storage.Read(SaveSystem::kSavePath);
  if (!content) return -1;
  const auto plain = SaveCrypto::Decrypt(*content);
  if (!plain) return -1;
  const auto json = ParseSaveText(*plain);
  if (!json) return -1;
  const UserData user = json->get<UserData>();
  return user.KillEnemies.empty() ? -1 : user.KillEnemies[0].count;
}

UserData PlayerWithKills(long long kills) {
  UserData user;
  user.KillEnemies = {{EnemyType::Orc, static_cast<int>(kills)}};
  return user;
}

TEST(SaveWriter, ABurstOfKillsLeavesTheLastRecordOnDisk) {
  TempFolder folder;
  platform::FileStorage storage(folder.path);
  SaveSystem saves(storage);
  saves.WriteInBackground();
  for (int kill = 1; kill <= 1000; ++kill)
    EXPECT_TRUE(saves.SaveData(PlayerWithKills(kill)));
  EXPECT_TRUE(saves.FinishWrites(kWait));
  EXPECT_EQ(KillsOnDisk(storage), 1000);
  EXPECT_LT(storage.failedReplaceCount(), 1);
}

TEST(SaveWriter, AFailedWriteIsRetriedWithTheNextRecordAndSaidOnce) {
  platform::FakeStorage storage;
  SaveSystem saves(storage);
  saves.WriteInBackground();
  std::vector<std::string> lines;
  const engine::Log::Sink previous = engine::Log::SetSink(
      [&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  storage.FailAllWrites(true);  // the writer is idle: nothing is being written yet
  for (int kill = 1; kill <= 3; ++kill) {
    saves.SaveData(PlayerWithKills(kill));
    EXPECT_FALSE(saves.FinishWrites(kWait)) << "the write failed";
  }
  EXPECT_FALSE(saves.SaveData(PlayerWithKills(4))) << "writes are known to be failing";
  EXPECT_FALSE(saves.FinishWrites(kWait));
  storage.FailAllWrites(false);
  saves.SaveData(PlayerWithKills(5));
  EXPECT_TRUE(saves.FinishWrites(kWait));
  engine::Log::SetSink(previous);
  EXPECT_EQ(KillsOnDisk(storage), 5);
  EXPECT_EQ(saves.failedWrites(), 4);
  EXPECT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
}

// A returning player's file becomes the session's backup on a writer of its own, so the load
// does not wait for that synced replace; the backup is on disk once the writes are finished.
TEST(SaveWriter, TheBackupOfAReturningPlayerIsKeptInTheBackground) {
  TempFolder folder;
  platform::FileStorage storage(folder.path);
  ASSERT_TRUE(SaveSystem(storage).SaveData(PlayerWithKills(7)));
  const std::string asRead = storage.Read(SaveSystem::kSavePath).value();
  SaveSystem saves(storage);
  saves.WriteInBackground();
  EXPECT_EQ(saves.LoadData(GameConfig{}).KillEnemies.at(0).count, 7);
  EXPECT_TRUE(saves.FinishWrites(kWait));
  // The file as it read whole (the load then completed the record and saved it anew).
  EXPECT_EQ(storage.Read(SaveSystem::kSaveBackupPath).value(), asRead);
}

TEST(SaveWriter, ABackupThatCannotBeWrittenIsSaidOnceAndThePlayerStillLoads) {
  TempFolder folder;
  platform::FileStorage storage(folder.path);
  ASSERT_TRUE(SaveSystem(storage).SaveData(PlayerWithKills(7)));
  // A folder where the backup goes: no file can replace it.
  std::filesystem::create_directories(folder.path / SaveSystem::kSaveBackupPath / "in-the-way");
  std::vector<std::string> lines;
  const engine::Log::Sink previous = engine::Log::SetSink(
      [&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  SaveSystem saves(storage);
  saves.WriteInBackground();
  const UserData loaded = saves.LoadData(GameConfig{});
  EXPECT_TRUE(saves.FinishWrites(kWait)) << "the player file is not the backup";
  EXPECT_TRUE(saves.FinishWrites(kWait));
  engine::Log::SetSink(previous);
  EXPECT_EQ(loaded.KillEnemies.at(0).count, 7);
  ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
  EXPECT_NE(lines[0].find("could not keep a backup"), std::string::npos) << lines[0];
}

// A child process saves kill after kill and says which records it has seen reach the disk;
// it is killed at a random moment. The file must always read, and hold at least the last
// record the child saw written.
TEST(SaveWriter, AGameKilledAtAnyMomentLeavesAReadableFileWithNothingWrittenLost) {
  std::mt19937 random(26);
  for (int trial = 0; trial < 12; ++trial) {
    TempFolder folder;
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipe[0]);
      platform::FileStorage storage(folder.path);
      SaveSystem saves(storage);
      saves.WriteInBackground();
      for (long long kill = 1;; ++kill) {
        saves.SaveData(PlayerWithKills(kill));
        if (kill % 16 == 0 && saves.FinishWrites(kWait)) {
          if (::write(pipe[1], &kill, sizeof kill) != sizeof kill) ::_exit(1);
        }
      }
    }
    ::close(pipe[1]);
    long long confirmed = 0;
    // Wait for a first record on disk, then a little more, at random.
    ASSERT_EQ(::read(pipe[0], &confirmed, sizeof confirmed),
              static_cast<ssize_t>(sizeof confirmed));
    ::usleep(std::uniform_int_distribution<int>(0, 40'000)(random));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    long long value = 0;
    while (::read(pipe[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value))
      confirmed = value;
    ::close(pipe[0]);

    platform::FileStorage storage(folder.path);
    const long long onDisk = KillsOnDisk(storage);
    EXPECT_GE(onDisk, confirmed) << "trial " << trial << ": the file reads and lost nothing";
  }
}

}  // namespace
}  // namespace game
