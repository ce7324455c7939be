/*
 * Checks which reminders are scheduled, cancelled and stored when the game starts or a daily
 * reward is claimed. The fixture builds a world with a player record over in-memory storage and a
 * fake clock, then attaches a recording service through a static call that its destructor undoes.
 * Each test acts through the manager's static methods and compares three traces: the service's
 * lists, the number of file writes, and the player file read afresh. Write counts are compared as
 * differences, because building the fixture may itself write.
 */
#include "game/services/notification_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/locale/localization.h"
#include "engine/testing/test_world.h"
#include "game/data/app_data.h"
#include "game/data/save/save_system.h"
#include "platform/clock/fake_clock.h"
#include "platform/clock/ticks.h"
#include "platform/notifications/fake_notification_service.h"
#include "platform/storage/fake_storage.h"
#include "tests/game/app_data_fixture.h"

namespace game {
namespace {

using platform::kTicksPerDay;
using platform::kTicksPerHour;
using Scheduled = platform::FakeNotificationService::Scheduled;

// A started game: the data store over an in-memory data folder, the shipped string table, a
// seeded random source and the recording notification service attached.
struct Reminders {
  // The system and the seed are in place before the scene is loaded, and the service is attached
  // last, when the player record exists. The table's path is built from the source folder, so the
  // tests don't depend on the working directory.
  Reminders() : config(testing::MakeConfig()) {
    std::string error;
    strings = &world.AddSystem(engine::Localization::Load(
        std::string(GATEHOLD_SOURCE_DIR "/") + std::string(engine::Localization::kTablePath),
        error));
    world.random().Seed(11);
    world.LoadScene("First", [&](engine::World& w) {
      data = &w.CreateObject("AppData").AddComponent<AppData>(config, storage, clock);
    });
    NotificationManager::UseService(&service);
  }
  // Runs before the members are destroyed, so the manager's static pointer is cleared while the
  // service still exists. The pointer names a member of this very object, which is why copying is
  // deleted.
  ~Reminders() { NotificationManager::UseService(nullptr); }
  Reminders(const Reminders&) = delete;
  Reminders& operator=(const Reminders&) = delete;

  // What the start-up screen's tap does.
  void Start() {
    NotificationManager::SendNotificationsReturnGame(world);
    NotificationManager::SendNotificationReturnOfferPack(world);
  }
  // Entries scheduled from index `first` on, which must not exceed the list's size. The list is a
  // log that keeps cancelled entries too, so after two starts Since(7) is the second set.
  std::vector<Scheduled> Since(std::size_t first) const {
    return {service.scheduled.begin() + static_cast<std::ptrdiff_t>(first),
            service.scheduled.end()};
  }
  // Looks the keys up in the language current at the time of the call, so a test that changes the
  // language must call this afterwards. The manager picks texts at random, hence a set to test
  // membership in.
  std::set<std::string> Texts(std::span<const std::string_view> keys) const {
    std::set<std::string> texts;
    for (std::string_view key : keys)
      texts.insert(strings->Lookup(key));
    return texts;
  }
  // Reads through a new SaveSystem, so the result comes from the file and not from the record in
  // memory. Loading can write a backup, so take any write count before calling this.
  UserData Saved() { return SaveSystem(storage).LoadData(config); }

  // Members are destroyed in reverse order: the world, declared after the configuration, storage,
  // clock and service, goes before the things its objects were given.
  GameConfig config;
  platform::FakeStorage storage;
  platform::FakeClock clock;
  platform::FakeNotificationService service;
  engine::testing::TestWorld world;
  engine::Localization* strings = nullptr;
  AppData* data = nullptr;
};

void ExpectReminder(const Scheduled& s, std::int64_t fireTime) {
  EXPECT_EQ(s.channelId, "game_channel");
  EXPECT_EQ(s.notification.smallIcon, "icon_notif_small");
  EXPECT_EQ(s.notification.largeIcon, "icon_notif_large");
  EXPECT_TRUE(s.notification.autoCancel);
  EXPECT_EQ(s.notification.fireTimeUtcTicks, fireTime);
}

TEST(NotificationManager, RegistersTheGameChannel) {
  Reminders r;
  NotificationManager::RegisterChannel();
  ASSERT_EQ(r.service.channels.size(), 1u);
  EXPECT_EQ(r.service.channels[0],
            (platform::NotificationChannel{"game_channel", "Game Notifications",
                                           "Game reminder notifications",
                                           platform::NotificationImportance::Default}));
}

TEST(NotificationManager, AFirstStartSchedulesSixComeBackRemindersAndAnOffer) {
  Reminders r;
  const std::int64_t now = r.clock.UtcNowTicks();
  // Taken after the fixture is built, so the creation of the player file is not counted as a write
  // of the start.
  const int writes = r.storage.replaceCount();
  r.Start();
  EXPECT_TRUE(r.service.cancelledScheduled.empty()) << "nothing was stored to cancel";
  EXPECT_TRUE(r.service.cancelledShown.empty());
  ASSERT_EQ(r.service.scheduled.size(), 7u);
  const std::set<std::string> attackTexts = r.Texts(NotificationManager::AttackGameDescriptions);
  std::vector<std::int32_t> ids;
  // Day 1 is entry 0 and fires 24 hours from now; day 6 is entry 5. The offer follows as entry 6,
  // on day 7.
  for (int day = 1; day <= 6; ++day) {
    const Scheduled& s = r.service.scheduled[static_cast<std::size_t>(day - 1)];
    ExpectReminder(s, now + day * kTicksPerDay);
    EXPECT_EQ(s.notification.title, "Enemies at the gate!");
    EXPECT_EQ(attackTexts.count(s.notification.text), 1u) << s.notification.text;
    ids.push_back(s.id);
  }
  const Scheduled& offer = r.service.scheduled[6];
  ExpectReminder(offer, now + 7 * kTicksPerDay);
  EXPECT_EQ(offer.notification.title, r.strings->Lookup("TITLE_NOTIFICATION_OFFERPACK"));
  EXPECT_EQ(r.Texts(NotificationManager::ReturnOfferPackDescription).count(offer.notification.text),
            1u);

  // Must come before Saved(), whose load may add a write of its own.
  EXPECT_EQ(r.storage.replaceCount() - writes, 2) << "the new list and the new offer id";
  const UserData saved = r.Saved();
  EXPECT_EQ(saved.returnNotificationId, ids) << "read back from the player file";
  EXPECT_EQ(saved.returnOfferPackNotificationId, offer.id);
}

TEST(NotificationManager, ASecondStartCancelsTheStoredRemindersBeforeReplacingThem) {
  Reminders r;
  r.Start();
  // Copied, since the second start replaces the list in the record.
  const std::vector<std::int32_t> first = r.data->userData().returnNotificationId;
  const std::int32_t firstOffer = r.data->userData().returnOfferPackNotificationId;
  // Moves the clock so that the new fire times differ from the old ones; a reminder left from the
  // first start could not pass for a new one.
  r.clock.AdvanceHours(3);
  const std::int64_t now = r.clock.UtcNowTicks();
  const int writes = r.storage.replaceCount();
  r.Start();

  std::vector<int> cancelled = first;
  cancelled.push_back(firstOffer);
  // Compared as a sequence, so the order of the cancels counts as well as their ids.
  EXPECT_EQ(r.service.cancelledScheduled, cancelled) << "six come-back reminders, then the offer";
  EXPECT_EQ(r.service.cancelledShown, cancelled) << "also those already showing";
  EXPECT_EQ(r.service.pending.size(), 7u) << "only the new set is left";
  const std::vector<Scheduled> fresh = r.Since(7);
  ASSERT_EQ(fresh.size(), 7u);
  for (int day = 1; day <= 6; ++day)
    ExpectReminder(fresh[static_cast<std::size_t>(day - 1)], now + day * kTicksPerDay);
  ExpectReminder(fresh[6], now + 7 * kTicksPerDay);
  // Two writes for each of the two stored values: one when the old ids are cancelled and removed,
  // one when the new ones are stored. The first start needs only the second of each, hence 2 there
  // and 4 here.
  EXPECT_EQ(r.storage.replaceCount() - writes, 4)
      << "the emptied list, the new list, the cleared offer id, the new offer id";
  const UserData saved = r.Saved();
  for (std::int32_t id : saved.returnNotificationId)
    EXPECT_EQ(std::count(first.begin(), first.end(), id), 0) << "new ids";
  EXPECT_EQ(saved.returnOfferPackNotificationId, fresh[6].id);
}

TEST(NotificationManager, CancelsDoNothingWithNothingStored) {
  Reminders r;
  const int writes = r.storage.replaceCount();
  NotificationManager::CancelReturnGame(r.world);
  NotificationManager::CancelReturnOfferPack(r.world);
  EXPECT_TRUE(r.service.cancelledScheduled.empty());
  EXPECT_EQ(r.storage.replaceCount(), writes) << "nothing written";
}

TEST(NotificationManager, EachDailyClaimSchedulesItsOwnReminderADayLater) {
  Reminders r;
  const std::int64_t first = r.clock.UtcNowTicks();
  NotificationManager::SendNotificationDailyReward(r.world);
  r.clock.AdvanceHours(24);
  NotificationManager::SendNotificationDailyReward(r.world);
  ASSERT_EQ(r.service.scheduled.size(), 2u);
  const std::set<std::string> texts = r.Texts(NotificationManager::DailyRewardDescriptions);
  for (std::size_t i = 0; i < 2; ++i) {
    const Scheduled& s = r.service.scheduled[i];
    // The second claim comes 24 hours after the first, so its reminder is due 48 hours after
    // `first`: i = 0 gives 24, i = 1 gives 48.
    ExpectReminder(s, first + static_cast<std::int64_t>(i + 1) * 24 * kTicksPerHour);
    EXPECT_EQ(s.notification.title, r.strings->Lookup("TITLE_NOTIFICATION_DAILYREWARD"));
    EXPECT_EQ(texts.count(s.notification.text), 1u);
  }
  EXPECT_TRUE(r.service.cancelledScheduled.empty()) << "a claim cancels nothing";
  EXPECT_TRUE(r.Saved().returnNotificationId.empty()) << "and stores nothing";
}

TEST(NotificationManager, RemindersTakeTheLanguageCurrentWhenScheduled) {
  Reminders r;
  // The change comes before the start because a title and text are fixed when the reminder is
  // scheduled.
  r.data->ChangeLocale("fa");
  r.Start();
  ASSERT_FALSE(r.service.scheduled.empty());
  // The expected title is read from the table by explicit language, so it doesn't depend on the
  // current-language lookup that the manager goes through.
  EXPECT_EQ(r.service.scheduled[0].notification.title,
            *r.strings->table().Find("TITLE_NOTIFICATION_ENEMY_ATTACK", "fa"));
  const std::set<std::string> persian = r.Texts(NotificationManager::AttackGameDescriptions);
  EXPECT_EQ(persian.count(r.service.scheduled[0].notification.text), 1u);
}

TEST(NotificationManager, AReminderKeepsItsLocalHourAcrossADaylightSavingChange) {
  Reminders r;
  // Central Europe: UTC+1, and UTC+2 from 2024-03-31 01:00 UTC.
  const std::int64_t change = platform::TicksFromDate(2024, 3, 31, 1);
  r.clock.SetLocalOffset(
      [change](std::int64_t utc) { return (utc >= change ? 2 : 1) * kTicksPerHour; });
  // 19:00 UTC is 20:00 at UTC+1. The next day the offset is two hours, so 20:00 local is 18:00
  // UTC. Adding a plain 24 hours would give 19:00 UTC, which is 21:00 local.
  r.clock.SetUtcTicks(platform::TicksFromDate(2024, 3, 30, 19));  // 20:00 local
  r.Start();
  ASSERT_EQ(r.service.scheduled.size(), 7u);
  EXPECT_EQ(r.service.scheduled[0].notification.fireTimeUtcTicks,
            platform::TicksFromDate(2024, 3, 31, 18))
      << "20:00 local the next day, 23 hours later";
  // From the second day on the offset no longer changes, so the reminders are 24 hours apart
  // again.
  EXPECT_EQ(r.service.scheduled[1].notification.fireTimeUtcTicks,
            platform::TicksFromDate(2024, 4, 1, 18));
}

TEST(NotificationManager, RandomTextsCoverEveryKeyAndRepeat) {
  Reminders r;
  std::set<std::string> seen;
  // The seed is fixed, so the 200 draws are the same on each run. Equality with the full set shows
  // both that each key is reached and that no other text appears.
  for (int i = 0; i < 200; ++i) {
    seen.insert(NotificationManager::GetRandomLocalizedString(
        r.world, "Localization", NotificationManager::AttackGameDescriptions));
  }
  EXPECT_EQ(seen, r.Texts(NotificationManager::AttackGameDescriptions));
  // An empty key list has nothing to draw from and gives an empty text.
  EXPECT_EQ(NotificationManager::GetRandomLocalizedString(r.world, "Localization", {}), "");
}

TEST(NotificationManager, WithoutAServiceNothingIsScheduledOrStored) {
  Reminders r;
  // The fixture's service stays alive and readable, only detached, so its empty lists show that
  // nothing reached it.
  NotificationManager::UseService(nullptr);
  const int writes = r.storage.replaceCount();
  NotificationManager::RegisterChannel();
  r.Start();
  NotificationManager::SendNotificationDailyReward(r.world);
  EXPECT_TRUE(r.service.channels.empty());
  EXPECT_TRUE(r.service.scheduled.empty());
  // Ids of reminders that were never scheduled must not be stored, so the write count stays put
  // too.
  EXPECT_EQ(r.storage.replaceCount(), writes);
}

}  // namespace
}  // namespace game
