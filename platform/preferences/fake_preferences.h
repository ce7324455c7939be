#pragma once

#include <map>
#include <string>

#include "platform/preferences/preferences.h"

namespace platform {

// Preferences in memory for tests. `flushed()` is what a restart would see: the values as of
// the last successful Flush.
class FakePreferences final : public Preferences {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  std::optional<std::string> Find(std::string_view key) const override {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
  }
  void SetString(std::string_view key, std::string_view value) override {
    values_.insert_or_assign(std::string(key), std::string(value));
  }
  void DeleteKey(std::string_view key) override {
    if (auto found = values_.find(key); found != values_.end()) values_.erase(found);
  }
  Status Flush() override {
    if (failNextFlush_) {
      failNextFlush_ = false;
      return Error{ErrorCode::Io, "cannot write preferences: simulated failure"};
    }
    flushed_ = values_;
    ++flushCount_;
    return Status::Ok();
  }

  void FailNextFlush() { failNextFlush_ = true; }
  // Loses unflushed changes, as a restart of the app does.
  void Restart() { values_ = flushed_; }

  const Values& values() const { return values_; }
  const Values& flushed() const { return flushed_; }
  int flushCount() const { return flushCount_; }

 private:
  Values values_;
  Values flushed_;
  int flushCount_ = 0;
  bool failNextFlush_ = false;
};

}  // namespace platform
