#pragma once

#include <string>
#include <vector>

#include "platform/analytics/app_analytics_client.h"
#include "platform/common/failure_run.h"
#include "platform/common/log_sink.h"

namespace platform {

class Clock;
class Storage;

// The desktop stand-in: its dependencies are always there, so each check reports Available at
// the next DispatchPending. Events go as JSON lines to analytics.log (the same file as the
// game-events client); while collection is disabled they are dropped, as the real client does.
class DesktopAppAnalytics final : public AppAnalyticsClient {
 public:
  static constexpr std::string_view kLogFileName = "analytics.log";

  // `storage` and `clock` must outlive this object.
  DesktopAppAnalytics(Storage& storage, const Clock& clock, LogSink log = StandardErrorSink());

  void CheckDependencies(DependencyCallback done) override;
  void DispatchPending() override;
  void SetCollectionEnabled(bool enabled) override { collectionEnabled_ = enabled; }
  void LogEvent(const AppEvent& event) override;

 private:
  void Write(const std::string& line);

  Storage* storage_;
  const Clock* clock_;
  LogSink log_;
  FailureRun appendFailures_;
  std::vector<DependencyCallback> pending_;
  bool collectionEnabled_ = true;
};

}  // namespace platform
