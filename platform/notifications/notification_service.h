#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

enum class NotificationImportance { None, Min, Low, Default, High };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
  bool operator==(const NotificationChannel&) const = default;
};

struct Notification {
  std::string title;
  std::string text;
  std::string smallIcon;  // platform resource names
  std::string largeIcon;
  std::int64_t fireTimeUtcTicks = 0;  // when to show it, UTC ticks
  bool autoCancel = true;             // tapping it removes it
  bool operator==(const Notification&) const = default;
};

// The device's local notification service.
class NotificationService {
 public:
  virtual ~NotificationService() = default;

  // Registers (or updates) a channel; registering the same id again is harmless.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Schedules a notification on a registered channel and returns its id.
  virtual int Schedule(const Notification& notification, std::string_view channelId) = 0;
  // Cancels a notification that has not fired yet; an unknown id is ignored.
  virtual void CancelScheduled(int id) = 0;
  // Removes a notification that is showing; an unknown id is ignored.
  virtual void CancelShown(int id) = 0;
};

std::string_view NotificationImportanceName(NotificationImportance importance);

}  // namespace platform
