#pragma once

#include <string>

#include "platform/analytics/game_analytics_client.h"
#include "platform/common/failure_run.h"
#include "platform/common/log_sink.h"

namespace platform {

class Clock;
class Storage;

// The desktop stand-in: appends each event as one JSON line to analytics.log in the data folder.
// A failed append is logged and the event dropped, as a real client drops what it cannot send.
class DesktopGameAnalytics final : public GameAnalyticsClient {
 public:
  static constexpr std::string_view kLogFileName = "analytics.log";

  // `storage` and `clock` must outlive this object.
  DesktopGameAnalytics(Storage& storage, const Clock& clock, LogSink log = StandardErrorSink());

  void Initialize() override;
  void SendProgressionEvent(const ProgressionEvent& event) override;
  void SendDesignEvent(const DesignEvent& event) override;
  void SendBusinessEvent(const BusinessEvent& event) override;
  void SendAdEvent(const AdEvent& event) override;

 private:
  void Write(const std::string& line);

  Storage* storage_;
  const Clock* clock_;
  LogSink log_;
  FailureRun appendFailures_;
};

}  // namespace platform
