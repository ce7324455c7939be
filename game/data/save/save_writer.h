#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {
class Storage;
}

namespace game {

// Writes one save file on a thread of its own, so that saving never waits on the disk in a
// frame. Only the newest snapshot matters: one submitted while another waits replaces it, and
// the writer always takes the newest. Each write is the storage's atomic replace, synced as
// always, so the file on disk is always a whole snapshot.
//
// The storage must not write the same file from another thread meanwhile. Nothing is logged
// from the writer's thread: the owner collects the outcomes with TakeReport and logs them.
class SaveWriter {
 public:
  // What the writer did since the last report.
  struct Report {
    int written = 0;
    int failed = 0;
    bool lastFailed = false;  // the latest write failed (a later snapshot will try again)
    std::string error;        // of the latest failure
  };

  // `storage` must outlive the writer.
  SaveWriter(platform::Storage& storage, std::string name);
  // Writes what is still pending, then stops.
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  // Hands over the file's new content; never waits for the disk.
  void Submit(std::string content);
  // Waits until the newest snapshot has been written (or has failed), at most `timeout`;
  // false when it is still pending then.
  bool Flush(std::chrono::milliseconds timeout);
  Report TakeReport();
  const std::string& name() const { return name_; }

 private:
  void Run();

  platform::Storage& storage_;
  const std::string name_;
  std::mutex mutex_;
  std::condition_variable wake_;      // the writer waits here for a snapshot
  std::condition_variable finished_;  // Flush waits here for the writer
  std::optional<std::string> pending_;
  std::uint64_t submitted_ = 0;  // snapshots handed over, ever
  std::uint64_t done_ = 0;       // the newest snapshot the writer has finished with
  bool stopping_ = false;
  Report report_;
  std::thread thread_;  // last: it starts once every other member is ready
};

}  // namespace game
