#pragma once

#include <optional>
#include <string>

#include "platform/common/failure_run.h"
#include "platform/common/log_sink.h"
#include "platform/notifications/notification_service.h"

namespace platform {

class Clock;
class Storage;

// The desktop stand-in: shows nothing, and writes each call as one JSON line to
// notifications.log in the data folder. Ids go on from the highest id in that log, so ids kept
// from an earlier run never name a new notification.
class DesktopNotificationService final : public NotificationService {
 public:
  static constexpr std::string_view kLogFileName = "notifications.log";

  // `storage` and `clock` must outlive this object.
  DesktopNotificationService(Storage& storage, const Clock& clock,
                             LogSink log = StandardErrorSink());

  void RegisterChannel(const NotificationChannel& channel) override;
  int Schedule(const Notification& notification, std::string_view channelId) override;
  void CancelScheduled(int id) override;
  void CancelShown(int id) override;

 private:
  int NextId();
  void Write(const std::string& line);

  Storage* storage_;
  const Clock* clock_;
  LogSink log_;
  FailureRun appendFailures_;
  std::optional<int> lastId_;  // read from the log at the first Schedule
};

}  // namespace platform
