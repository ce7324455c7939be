/*
 * Checks that the desktop service appends one JSON object per line to notifications.log for each
 * channel, schedule and cancel call. The log also serves as the service's memory: a later service
 * on the same storage continues the ids found in it. The fake service keeps its calls in public
 * lists instead, which its own test reads.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/clock/fake_clock.h"
#include "platform/clock/ticks.h"
#include "platform/notifications/desktop_notification_service.h"
#include "platform/notifications/fake_notification_service.h"
#include "platform/storage/fake_storage.h"

namespace platform {
namespace {

Notification Reminder(std::int64_t fireTime) {
  // The fire time is in UTC ticks, and the final `true` is autoCancel, as the logged line further
  // down shows.
  return {"Title", "Text", "icon_notif_small", "icon_notif_large", fireTime, true};
}

// The log must end with a newline, which is cut off first. "a\nb\n" becomes "a\nb" and gives "b".
// With a single line rfind returns npos, and npos + 1 wraps to 0, so the whole line is returned.
std::string LastLine(const std::string& log) {
  std::string trimmed = log.substr(0, log.size() - 1);
  return trimmed.substr(trimmed.rfind('\n') + 1);
}

TEST(DesktopNotificationService, WritesJsonLines) {
  FakeStorage storage;
  FakeClock clock(TicksFromDate(2024, 1, 1), 1000);
  DesktopNotificationService service(storage, clock);
  service.RegisterChannel({"game_channel", "Game Notifications", "Game reminder notifications",
                           NotificationImportance::Default});
  // A reference, not a copy, so the later checks see the lines added after this point.
  const std::string& log = storage.files()["notifications.log"];
  EXPECT_EQ(log,
            R"({"utcTicks":638396640000000000,"action":"registerChannel","channel":"game_channel",)"
            R"("name":"Game Notifications","description":"Game reminder notifications",)"
            R"("importance":"Default"})"
            "\n");

  int id = service.Schedule(Reminder(TicksFromDate(2024, 1, 2)), "game_channel");
  // Registering a channel uses up no id, so the first notification gets 1.
  EXPECT_EQ(id, 1);
  EXPECT_EQ(LastLine(log),
            R"({"utcTicks":638396640000000000,"action":"schedule","id":1,"channel":"game_channel",)"
            R"("title":"Title","text":"Text","smallIcon":"icon_notif_small",)"
            R"("largeIcon":"icon_notif_large","fireTimeUtcTicks":638397504000000000,)"
            R"("autoCancel":true})");
  service.CancelScheduled(id);
  EXPECT_EQ(nlohmann::json::parse(LastLine(log))["action"], "cancelScheduled");
  service.CancelShown(id);
  EXPECT_EQ(nlohmann::json::parse(LastLine(log))["action"], "cancelShown");
}

TEST(DesktopNotificationService, IdsGoOnFromAnEarlierRun) {
  FakeStorage storage;
  FakeClock clock;
  {
    DesktopNotificationService first(storage, clock);
    // Uses the ids 1 to 6.
    for (int i = 0; i < 6; ++i)
      first.Schedule(Reminder(0), "game_channel");
  }
  // The second line is valid JSON, but its id is a string. If it counted, the next id would be 8
  // and not 7.
  storage.files()["notifications.log"] += "not json\n{\"id\":\"7\"}\n";  // skipped
  DesktopNotificationService second(storage, clock);
  EXPECT_EQ(second.Schedule(Reminder(0), "game_channel"), 7);
}

TEST(FakeNotificationService, RecordsScheduleAndCancel) {
  FakeNotificationService service;
  int first = service.Schedule(Reminder(10), "game_channel");
  int second = service.Schedule(Reminder(20), "game_channel");
  EXPECT_NE(first, second);
  service.CancelScheduled(first);
  service.CancelShown(first);
  // Cancelling takes the entry out of `pending` only, while `scheduled` remains a full history of
  // the calls.
  EXPECT_EQ(service.scheduled.size(), 2u);
  ASSERT_EQ(service.pending.size(), 1u);
  EXPECT_EQ(service.pending.begin()->second.notification.fireTimeUtcTicks, 20);
  EXPECT_EQ(service.cancelledScheduled, std::vector<int>{first});
  EXPECT_EQ(service.cancelledShown, std::vector<int>{first});
}

}  // namespace
}  // namespace platform
