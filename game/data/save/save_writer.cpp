/*
 * Passes file contents through a one-slot mailbox to a thread that writes them. Submit fills the
 * slot and wakes Run, which writes with the mutex released, then records the outcome and wakes
 * Flush. The mutex guards the slot, the counters and the report.
 */
#include "game/data/save/save_writer.h"

#include <utility>

#include "platform/storage/storage.h"

namespace game {

SaveWriter::SaveWriter(platform::Storage& storage, std::string name)
    : storage_(storage), name_(std::move(name)), thread_([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void SaveWriter::Submit(std::string content) {
  {
    const std::lock_guard lock(mutex_);
    pending_ = std::move(content);  // an older snapshot still waiting is dropped
    ++submitted_;
  }
  wake_.notify_one();
}

bool SaveWriter::Flush(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // The counters are compared afresh on each wake, so a snapshot submitted during the wait must
  // finish too.
  return finished_.wait_for(lock, timeout, [this] { return done_ == submitted_; });
}

SaveWriter::Report SaveWriter::TakeReport() {
  const std::lock_guard lock(mutex_);
  Report report = std::move(report_);
  report_ = {};
  // Carried over because it is a state, not a count: a report covering no writes still tells how
  // the latest one ended.
  report_.lastFailed = report.lastFailed;
  return report;
}

void SaveWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return pending_.has_value() || stopping_; });
    if (!pending_) return;  // stopping, and everything is written
    const std::string content = std::move(*pending_);
    pending_.reset();
    // Read under the same lock that took the content, so the number matches it. If snapshots 2 and
    // 3 arrive while 1 is written, 2 is dropped and done_ goes from 1 to 3.
    const std::uint64_t snapshot = submitted_;
    lock.unlock();
    const platform::Status status = storage_.Replace(name_, content);
    lock.lock();
    done_ = snapshot;
    if (status) {
      ++report_.written;
      report_.lastFailed = false;
    } else {
      ++report_.failed;
      report_.lastFailed = true;
      report_.error = status.error().message;
    }
    finished_.notify_all();
  }
}

}  // namespace game
