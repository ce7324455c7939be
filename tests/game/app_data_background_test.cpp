// Going to the background, the store waits for the save writer: a phone may end a
// backgrounded game without another word, and the newest record must be on disk by then.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/app_lifecycle.h"
#include "tests/game/app_data_fixture.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// A disk whose writes of the player file wait until `Open` (a slow flash chip, a busy disk);
// everything else goes straight to the fake.
class GatedStorage final : public platform::Storage {
 public:
  explicit GatedStorage(platform::Storage& inner) : inner_(inner) {}

  void Close() {
    std::lock_guard lock(mutex_);
    open_ = false;
  }
  void Open() {
    {
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    changed_.notify_all();
  }
  // Waits until a write is held at the gate.
  bool WaitForHeldWrite() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, 5s, [this] { return held_ > 0; });
  }

  platform::Result<std::string> Read(std::string_view name) override { return inner_.Read(name); }
  platform::Status Replace(std::string_view name, std::string_view content) override {
    {
      std::unique_lock lock(mutex_);
      ++held_;
      changed_.notify_all();
      changed_.wait(lock, [this] { return open_; });
      --held_;
    }
    return inner_.Replace(name, content);
  }
  platform::Status Append(std::string_view name, std::string_view content) override {
    return inner_.Append(name, content);
  }
  platform::Status Delete(std::string_view name) override { return inner_.Delete(name); }
  bool Exists(std::string_view name) override { return inner_.Exists(name); }
  platform::Result<std::string> MoveAside(std::string_view name) override {
    return inner_.MoveAside(name);
  }
  platform::Status CheckWritable() override { return inner_.CheckWritable(); }
  bool knownUnwritable() const override { return inner_.knownUnwritable(); }
  int failedReplaceCount() const override { return inner_.failedReplaceCount(); }

 private:
  platform::Storage& inner_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = true;
  int held_ = 0;
};

TEST(AppData, GoingToTheBackgroundWaitsUntilThePendingRecordIsOnDisk) {
  testing::AppDataFixture f;
  GatedStorage gated(f.storage);
  AppData& data =
      f.world.CreateObject("GatedAppData").AddComponent<AppData>(f.config, gated, f.clock);
  data.saveSystem().WriteInBackground();

  gated.Close();
  data.AddCoin(1);  // taken by the writer, held at the gate
  ASSERT_TRUE(gated.WaitForHeldWrite());
  data.AddCoin(2);  // pending behind it
  const std::int64_t expected = data.userData().CoinCollect;

  // The disk frees up a little later, while the game is already going to the background.
  std::thread disk([&gated] {
    std::this_thread::sleep_for(100ms);
    gated.Open();
  });
  f.world.appLifecycle().Raise(engine::AppLifecycleEvent::WillEnterBackground);
  const UserData saved = f.Saved();
  disk.join();
  EXPECT_EQ(saved.CoinCollect, expected) << "the newest record reached the disk";
}

}  // namespace
}  // namespace game
