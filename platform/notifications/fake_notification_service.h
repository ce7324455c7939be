#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/notifications/notification_service.h"

namespace platform {

// Records every call. Ids count from 1; `scheduled` keeps every notification ever scheduled in
// order, `pending` only those not cancelled as scheduled.
class FakeNotificationService final : public NotificationService {
 public:
  struct Scheduled {
    int id = 0;
    std::string channelId;
    Notification notification;
  };

  std::vector<NotificationChannel> channels;
  std::vector<Scheduled> scheduled;
  std::map<int, Scheduled> pending;
  std::vector<int> cancelledScheduled;
  std::vector<int> cancelledShown;

  void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
  int Schedule(const Notification& notification, std::string_view channelId) override {
    Scheduled entry{nextId_++, std::string(channelId), notification};
    scheduled.push_back(entry);
    pending.emplace(entry.id, entry);
    return entry.id;
  }
  void CancelScheduled(int id) override {
    cancelledScheduled.push_back(id);
    pending.erase(id);
  }
  void CancelShown(int id) override { cancelledShown.push_back(id); }

 private:
  int nextId_ = 1;
};

}  // namespace platform
