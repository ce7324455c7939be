#pragma once

#include <optional>
#include <vector>

#include "platform/analytics/app_analytics_client.h"

namespace platform {

// Records app events in order. A dependency check waits until the test completes it with the
// status it chooses; DispatchPending does nothing, so nothing completes by itself.
class FakeAppAnalytics final : public AppAnalyticsClient {
 public:
  std::vector<AppEvent> events;
  // The last SetCollectionEnabled value; nullopt if never called.
  std::optional<bool> collectionEnabled;
  int checksStarted = 0;

  void CheckDependencies(DependencyCallback done) override {
    ++checksStarted;
    pending_.push_back(std::move(done));
  }
  void DispatchPending() override {}
  void SetCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
  void LogEvent(const AppEvent& event) override { events.push_back(event); }

  bool checkPending() const { return !pending_.empty(); }
  // Delivers `status` to every check started so far.
  void CompleteDependencyCheck(DependencyStatus status) {
    std::vector<DependencyCallback> ready = std::move(pending_);
    pending_.clear();
    for (DependencyCallback& done : ready) {
      if (done) done(status);
    }
  }

 private:
  std::vector<DependencyCallback> pending_;
};

}  // namespace platform
