/*
 * Runs the ticket rules without any view: DungeonTickets reads a fake clock and changes the record
 * handed to it. Each table row builds a record, moves the clocks, performs one operation and
 * compares the outcome, the tickets, the state and whether the record's clock was restarted. A
 * free period of 20 minutes comes first, then one ticket every 30 minutes up to 5. Two clocks take
 * part, wall time and time since boot, and the last rows set them against each other. Two further
 * tests cover the unfinished interval and the timer's text.
 */
#include "game/home/dungeon/dungeon_tickets.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock/fake_clock.h"

namespace game {
namespace {

constexpr std::int64_t kMinute = 60'000;

// Display is the lobby opening, Tick the running timer's update and Play a press on the button;
// each may change the record.
enum class Op { Display, Tick, Play };

// The start and the clock change are stored as functions because each row gets its own clock and
// model, which do not exist yet when the table is built.
struct TicketCase {
  std::string name;
  // The record as the lobby reads it; `clock` stands at the moment its clock started.
  std::function<SaveDungeonLevel(const DungeonTickets&)> start;
  // What happens to the clocks before the lobby looks.
  std::function<void(platform::FakeClock&)> later;
  Op op;
  // Expected display (Display and Tick) or play outcome (Play).
  std::optional<TicketView> view;
  // Set just for Play rows, while view is set for the other two. The loop reads view without a
  // check, so a Display or Tick row must fill it.
  std::optional<PlayTicket> played;
  int tickets;
  StateTicketDungeon state;
  // Whether the record's clock now reads the current moment (it was restarted).
  bool clockRestarted;
};

SaveDungeonLevel Never(const DungeonTickets&) {
  // A default record has no start time, so its clock does not match the current moment even though
  // no time has passed.
  return {};
}

// A record whose clock started now, holding `tickets` in `state`.
std::function<SaveDungeonLevel(const DungeonTickets&)> Started(int tickets,
                                                               StateTicketDungeon state) {
  // The captured values are copied, so the function stays valid after Started returns. It takes
  // the model because StartClock stamps the record from that model's clock.
  return [tickets, state](const DungeonTickets& model) {
    SaveDungeonLevel record;
    record.NameDungeon = "13";
    record.ticket = tickets;
    record.State = state;
    model.StartClock(record);
    return record;
  };
}

std::function<void(platform::FakeClock&)> After(std::int64_t minutes) {
  // Moves both clocks together, as time does in normal use. Rows where the clocks disagree use
  // ShiftWallClockMilliseconds and Reboot instead.
  return [minutes](platform::FakeClock& clock) { clock.AdvanceMilliseconds(minutes * kMinute); };
}

TicketView Free(std::string timer, bool running) {
  // During the free period the text FREE replaces the count, and no ticket icon is shown beside
  // it. The timer is visible even when it stands still, as before the first play.
  return {.total = "FREE",
          .ticketIconShown = false,
          .timerShown = true,
          .timer = std::move(timer),
          .timerRunning = running};
}

// No timer means a full supply: there is no next ticket to wait for, so the timer is neither shown
// nor running.
TicketView Tickets(std::string total, std::optional<std::string> timer) {
  return {.total = std::move(total),
          .ticketIconShown = true,
          .timerShown = timer.has_value(),
          .timer = timer.value_or(""),
          .timerRunning = timer.has_value()};
}

constexpr auto None = StateTicketDungeon::None;
// Named differently from its neighbours because Free is already the helper function above.
constexpr auto FreeState = StateTicketDungeon::Free;
constexpr auto NeedToAd = StateTicketDungeon::NeedToAd;
constexpr auto Added = StateTicketDungeon::Added;

TEST(DungeonTickets, FollowTheFreePeriodAndTheTicketClock) {
  const std::vector<TicketCase> cases = {
      {"never played: FREE and a still 20:00",
       Never,
       After(0),
       Op::Display,
       Free("20:00", false),
       {},
       0,
       None,
       false},
      {"the first play opens the free period without a ticket",
       Never,
       After(0),
       Op::Play,
       {},
       PlayTicket::Free,
       0,
       FreeState,
       true},
      {"a play during the free period spends nothing",
       Started(0, FreeState),
       After(5),
       Op::Play,
       {},
       PlayTicket::Free,
       0,
       FreeState,
       false},
      {"19 minutes in: still free, a minute left",
       Started(0, FreeState),
       After(19),
       Op::Display,
       Free("01:00", true),
       {},
       0,
       FreeState,
       false},
      {"20 minutes in: the free period gives a full supply",
       Started(0, FreeState),
       After(20),
       Op::Tick,
       Tickets("5/5", std::nullopt),
       {},
       5,
       Added,
       true},
      {"a play from a full supply restarts the clock",
       Started(5, Added),
       After(7),
       Op::Play,
       {},
       PlayTicket::Spent,
       4,
       NeedToAd,
       true},
      {"the next opening shows 4/5 and a 30-minute countdown",
       Started(4, NeedToAd),
       [](platform::FakeClock& clock) { clock.AdvanceMilliseconds(400); },
       Op::Display,
       Tickets("4/5", "30:00"),
       {},
       4,
       NeedToAd,
       false},
      {"65 minutes later two are due, capped at 5",
       Started(4, NeedToAd),
       After(65),
       Op::Display,
       Tickets("5/5", std::nullopt),
       {},
       5,
       Added,
       true},
      {"3 tickets and 2 h 10 min: only 2 are added",
       Started(3, NeedToAd),
       After(130),
       Op::Display,
       Tickets("5/5", std::nullopt),
       {},
       5,
       Added,
       true},
      {"1 ticket and 50 min: one added, 10:00 to the next",
       Started(1, NeedToAd),
       After(50),
       Op::Display,
       Tickets("2/5", "10:00"),
       {},
       2,
       Added,
       false},
      {"the timer counts a ticket in as it falls due",
       Started(2, NeedToAd),
       After(30),
       Op::Tick,
       Tickets("3/5", "30:00"),
       {},
       3,
       Added,
       true},
      {"no ticket left: the refill opens and nothing is spent",
       Started(0, NeedToAd),
       After(1),
       Op::Play,
       {},
       PlayTicket::NeedRefill,
       0,
       NeedToAd,
       false},
      {"the wall clock 10 h ahead without a reboot gives nothing",
       Started(1, NeedToAd),
       [](platform::FakeClock& clock) {
         // One real minute passes on both clocks, then the wall clock alone jumps. Without a
         // reboot the time since boot decides, so 30:00 less one minute leaves 29:00.
         clock.AdvanceMilliseconds(kMinute);
         clock.ShiftWallClockMilliseconds(600 * kMinute);
       },
       Op::Display,
       Tickets("1/5", "29:00"),
       {},
       1,
       NeedToAd,
       false},
      {"after a reboot the wall clock counts",
       Started(1, NeedToAd),
       [](platform::FakeClock& clock) {
         // The reboot starts the time since boot again, so it can no longer be compared with the
         // record. The wall clock then counts: 600 minutes are 20 intervals, capped at 5 tickets.
         clock.ShiftWallClockMilliseconds(600 * kMinute);
         clock.Reboot();
       },
       Op::Display,
       Tickets("5/5", std::nullopt),
       {},
       5,
       Added,
       true},
      {"a clock that reads the future counts as no time passed",
       Started(1, NeedToAd),
       [](platform::FakeClock& clock) {
         // The wall clock now stands before the record's start. The negative difference is taken
         // as zero, so no ticket is added and the full 30:00 remain.
         clock.ShiftWallClockMilliseconds(-600 * kMinute);
         clock.Reboot();
       },
       Op::Display,
       Tickets("1/5", "30:00"),
       {},
       1,
       NeedToAd,
       false},
  };
  for (const TicketCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh clock and model for each row keep the rows independent. The record is stamped first
    // and the clock moved afterwards, so the difference is exactly what the row asks for.
    platform::FakeClock clock;
    const DungeonTickets model(clock);
    SaveDungeonLevel record = c.start(model);
    c.later(clock);
    if (c.op == Op::Play) {
      EXPECT_EQ(model.Play(record), c.played);
    } else {
      const TicketView view = c.op == Op::Display ? model.Display(record) : model.Tick(record);
      EXPECT_EQ(view.total, c.view->total);
      EXPECT_EQ(view.ticketIconShown, c.view->ticketIconShown);
      EXPECT_EQ(view.timerShown, c.view->timerShown);
      // The text of a hidden timer is not compared, so the model is free to leave anything in it.
      if (c.view->timerShown) {
        EXPECT_EQ(view.timer, c.view->timer);
      }
      EXPECT_EQ(view.timerRunning, c.view->timerRunning);
    }
    EXPECT_EQ(record.ticket, c.tickets);
    EXPECT_EQ(record.State, c.state);
    // Both stamps must equal the current time. With 50 minutes on 1 ticket the start moves forward
    // by one interval and still lies 20 minutes back, so that row expects false; at exactly 30
    // minutes the moved start is the current moment, which gives true.
    const bool restarted = record.timeTicket == clock.UtcNowTicks() &&
                           record.realTimeTicket == clock.ElapsedRealtimeMilliseconds();
    EXPECT_EQ(restarted, c.clockRestarted);
  }
}

TEST(DungeonTickets, KeepsThePartOfTheRunningIntervalAndClearsTheAdRefillWhenFull) {
  platform::FakeClock clock;
  const DungeonTickets model(clock);
  // Started returns a function, which is called at once with this test's model.
  SaveDungeonLevel record = Started(1, NeedToAd)(model);
  record.useAdReFill = true;
  clock.AdvanceMilliseconds(50 * kMinute);
  // Called for its effect on the record: 50 minutes turn 1 ticket into 2 and leave 20 minutes of
  // the next interval.
  model.Display(record);
  EXPECT_TRUE(record.useAdReFill) << "not full yet: the ad refill stays used";
  // 20 minutes of the running interval are kept: 10 more give the next ticket.
  clock.AdvanceMilliseconds(10 * kMinute);
  EXPECT_EQ(model.Display(record).total, "3/5");
  // The interval ended exactly at the last look, so 60 minutes give two more tickets and 3 becomes
  // 5.
  clock.AdvanceMilliseconds(60 * kMinute);
  EXPECT_EQ(model.Display(record).total, "5/5");
  EXPECT_FALSE(record.useAdReFill) << "full again: one ad refill is allowed";
}

TEST(DungeonTickets, TimeTextRoundsUpToWholeSeconds) {
  EXPECT_EQ(DungeonTickets::TimeText(1200.0), "20:00");
  // Rounding comes before the split into minutes and seconds: 59.2 becomes 60 and carries over to
  // 01:00, not 00:60.
  EXPECT_EQ(DungeonTickets::TimeText(59.2), "01:00");
  EXPECT_EQ(DungeonTickets::TimeText(600.5), "10:01");
  // A moment already past reads as zero, without a minus sign.
  EXPECT_EQ(DungeonTickets::TimeText(-3.0), "00:00");
}

}  // namespace
}  // namespace game
