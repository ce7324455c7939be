/*
 * Turns app events and dependency checks into log lines stamped with the clock's current ticks. A
 * check only queues its callback until DispatchPending answers it, and both paths end in Write,
 * which deals with failed appends.
 */
#include "platform/analytics/desktop_app_analytics.h"

#include <fmt/format.h>

#include <utility>

#include "platform/analytics/analytics_json.h"
#include "platform/clock/clock.h"
#include "platform/storage/storage.h"

namespace platform {

DesktopAppAnalytics::DesktopAppAnalytics(Storage& storage, const Clock& clock, LogSink log)
    : storage_(&storage), clock_(&clock), log_(std::move(log)) {
  if (!log_) log_ = StandardErrorSink();
}

void DesktopAppAnalytics::CheckDependencies(DependencyCallback done) {
  pending_.push_back(std::move(done));
}

void DesktopAppAnalytics::DispatchPending() {
  // Taken out first: a callback may start another check, which waits for the next dispatch.
  std::vector<DependencyCallback> ready = std::exchange(pending_, {});
  for (DependencyCallback& done : ready) {
    Write(ClientNoticeLine("app", "dependencyCheck",
                           DependencyStatusName(DependencyStatus::Available),
                           clock_->UtcNowTicks()));
    // Calling an empty callback would throw std::bad_function_call, so it is skipped; its notice
    // line is written all the same.
    if (done) done(DependencyStatus::Available);
  }
}

void DesktopAppAnalytics::LogEvent(const AppEvent& event) {
  // The switch is tested here, not in Write, so dependency-check notices are written even while
  // collection is off.
  if (!collectionEnabled_) return;
  Write(AppEventLine(event, clock_->UtcNowTicks()));
}

void DesktopAppAnalytics::Write(const std::string& line) {
  if (Status written = storage_->Append(kLogFileName, line); !written) {
    // A folder found unwritable at start-up has been reported once already.
    if (appendFailures_.Failed() && !storage_->knownUnwritable()) {
      log_(fmt::format(
          "analytics: app event dropped: {} (further failures are not logged until one is written)",
          written.error().message));
    }
  } else {
    // Ends the run of failures, so the next failed append can be logged again.
    appendFailures_.Succeeded();
  }
}

}  // namespace platform
