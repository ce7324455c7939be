#pragma once

#include <functional>

#include "platform/analytics/analytics_events.h"

namespace platform {

// The app-events analytics client: named events with typed parameters. Before its first event
// the client's dependencies must be checked, which completes asynchronously.
class AppAnalyticsClient {
 public:
  using DependencyCallback = std::function<void(DependencyStatus)>;

  virtual ~AppAnalyticsClient() = default;

  // Starts the dependency check. `done` is never called inside this call: it runs later, on the
  // main thread, from DispatchPending.
  virtual void CheckDependencies(DependencyCallback done) = 0;
  // Runs the callbacks whose results have arrived. The app calls it once per frame on the main
  // thread, which is how results of other threads reach the game.
  virtual void DispatchPending() = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const AppEvent& event) = 0;
};

}  // namespace platform
