/*
 * Formats game events as lines of text and appends them to storage. The four senders differ only
 * in the event type they hand to GameEventLine, while Initialize writes a notice line. All of them
 * meet in Write, which returns nothing, so callers never learn of a dropped line.
 */
#include "platform/analytics/desktop_game_analytics.h"

#include <fmt/format.h>

#include <utility>

#include "platform/analytics/analytics_json.h"
#include "platform/clock/clock.h"
#include "platform/storage/storage.h"

namespace platform {

DesktopGameAnalytics::DesktopGameAnalytics(Storage& storage, const Clock& clock, LogSink log)
    : storage_(&storage), clock_(&clock), log_(std::move(log)) {
  if (!log_) log_ = StandardErrorSink();
}

void DesktopGameAnalytics::Initialize() {
  // Nothing records that this ran: the senders work the same before and after it, and a second
  // call writes a second notice.
  Write(ClientNoticeLine("game", "initialize", "", clock_->UtcNowTicks()));
}

void DesktopGameAnalytics::SendProgressionEvent(const ProgressionEvent& event) {
  Write(GameEventLine(event, clock_->UtcNowTicks()));
}

void DesktopGameAnalytics::SendDesignEvent(const DesignEvent& event) {
  Write(GameEventLine(event, clock_->UtcNowTicks()));
}

void DesktopGameAnalytics::SendBusinessEvent(const BusinessEvent& event) {
  Write(GameEventLine(event, clock_->UtcNowTicks()));
}

void DesktopGameAnalytics::SendAdEvent(const AdEvent& event) {
  Write(GameEventLine(event, clock_->UtcNowTicks()));
}

void DesktopGameAnalytics::Write(const std::string& line) {
  // On a failed append, Failed() is called before the folder test, so the failure is counted even
  // when nothing is logged.
  if (Status written = storage_->Append(kLogFileName, line); !written) {
    // A folder found unwritable at start-up has been reported once already.
    if (appendFailures_.Failed() && !storage_->knownUnwritable()) {
      log_(fmt::format(
          "analytics: event dropped: {} (further failures are not logged until one is written)",
          written.error().message));
    }
  } else {
    appendFailures_.Succeeded();
  }
}

}  // namespace platform
