/*
 * Works out a dungeon's free period and ticket supply from the times stored in its record, with no
 * timer of its own. Display and Tick measure the time passed, bring the record up to date and
 * build the view from it; ticket states meet in TicketMode, which adds the tickets due before it
 * counts them. Play opens the free period or spends a ticket but adds none, so it relies on
 * Display or Tick having updated the record.
 */
#include "game/home/dungeon/dungeon_tickets.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/locale/invariant_format.h"
#include "platform/clock/clock.h"
#include "platform/clock/ticks.h"

namespace game {

namespace {

constexpr double kMillisecondsPerSecond = 1000.0;

// Names the two states without tickets, so every other state counts them.
bool InTicketMode(StateTicketDungeon state) {
  return state != StateTicketDungeon::None && state != StateTicketDungeon::Free;
}

std::string TicketCount(int tickets) {
  return fmt::format("{}/{}", tickets, DungeonTickets::kMaxTickets);
}

}  // namespace

double DungeonTickets::PassedSeconds(const SaveDungeonLevel& record) const {
  const std::int64_t boot = clock_->ElapsedRealtimeMilliseconds();
  double passed = 0.0;
  if (boot < record.realTimeTicket) {
    // The device rebooted since the clock started: only the wall clock spans the gap.
    passed = static_cast<double>(clock_->UtcNowTicks() - record.timeTicket) /
             static_cast<double>(platform::kTicksPerSecond);
  } else {
    passed = static_cast<double>(boot - record.realTimeTicket) / kMillisecondsPerSecond;
  }
  // A wall clock set back gives a negative span, which counts as no time.
  return std::max(0.0, passed);
}

void DungeonTickets::StartClock(SaveDungeonLevel& record) const {
  record.timeTicket = clock_->UtcNowTicks();
  record.realTimeTicket = clock_->ElapsedRealtimeMilliseconds();
}

void DungeonTickets::AddTicketsByTime(SaveDungeonLevel& record, double passed) const {
  // With 2 tickets and 4000 seconds passed, 2 intervals of 1800 are due: the record goes to 4
  // tickets and its clock is set 400 seconds back.
  const double due = std::floor(passed / kTicketInterval);
  if (due <= 0.0) return;
  record.State = StateTicketDungeon::Added;
  // In doubles: a damaged clock reading may make `due` far larger than an int.
  record.ticket = static_cast<std::int32_t>(
      std::min(static_cast<double>(record.ticket) + due, static_cast<double>(kMaxTickets)));
  // Also reached when the supply was already full; restarting the clock keeps idle time from
  // piling up.
  if (record.ticket == kMaxTickets) {
    StartClock(record);
    record.useAdReFill = false;
    return;
  }
  // The clock moves to the start of the interval now running, so its part is not lost.
  const double running = std::fmod(passed, kTicketInterval);
  // Both readings move back by the same part, each in its own unit, since PassedSeconds may use
  // either one next time.
  record.timeTicket =
      clock_->UtcNowTicks() - static_cast<std::int64_t>(running * platform::kTicksPerSecond);
  record.realTimeTicket = clock_->ElapsedRealtimeMilliseconds() -
                          static_cast<std::int64_t>(running * kMillisecondsPerSecond);
}

TicketView DungeonTickets::Display(SaveDungeonLevel& record) const {
  if (record.timeTicket == 0) {
    // Never played: the free period waits for the first run.
    return {.total = kFreeText,
            .ticketIconShown = false,
            .timerShown = true,
            .timer = TimeText(kFreeTicketInterval),
            .timerRunning = false};
  }
  if (record.State == StateTicketDungeon::Free) return Tick(record);
  return TicketMode(record);
}

TicketView DungeonTickets::TicketMode(SaveDungeonLevel& record) const {
  const double passed = PassedSeconds(record);
  AddTicketsByTime(record, passed);
  TicketView view;
  view.total = TicketCount(record.ticket);
  view.ticketIconShown = true;
  if (record.ticket < kMaxTickets) {
    view.timerShown = true;
    view.timerRunning = true;
    // `passed` was measured before the clock moved, but only its remainder matters: 4000 seconds
    // leave 1400 to the next ticket either way.
    view.timer = TimeText(kTicketInterval - std::fmod(passed, kTicketInterval));
  }
  return view;
}

TicketView DungeonTickets::Tick(SaveDungeonLevel& record) const {
  // Display sends only Free records here and only None goes back to it, so the two cannot call
  // each other in a loop.
  if (record.State == StateTicketDungeon::None) return Display(record);
  if (record.State != StateTicketDungeon::Free) return TicketMode(record);
  const double remaining = std::max(0.0, kFreeTicketInterval - PassedSeconds(record));
  if (remaining > 0.0) {
    return {.total = kFreeText,
            .ticketIconShown = false,
            .timerShown = true,
            .timer = TimeText(remaining),
            .timerRunning = true};
  }
  // The free period is over: a full supply, counted from now.
  record.State = StateTicketDungeon::Added;
  StartClock(record);
  record.ticket = kMaxTickets;
  record.useAdReFill = false;
  return TicketMode(record);
}

PlayTicket DungeonTickets::Play(SaveDungeonLevel& record) const {
  if (record.State == StateTicketDungeon::Free) return PlayTicket::Free;
  if (InTicketMode(record.State)) {
    if (record.ticket <= 0) return PlayTicket::NeedRefill;
    // Regeneration starts with the first ticket spent from a full supply.
    if (record.ticket >= kMaxTickets) StartClock(record);
    // The ticket states are treated alike in these rules; the count alone decides when a refill is
    // needed.
    record.State = StateTicketDungeon::NeedToAd;
    record.ticket -= 1;
    return PlayTicket::Spent;
  }
  // Only None gets this far: Free returned at the top and the ticket states in the branch above.
  record.State = StateTicketDungeon::Free;
  StartClock(record);
  return PlayTicket::Free;
}

std::string DungeonTickets::TimeText(double seconds) {
  // Rounding up keeps "00:00" away until the time is really over: 0.2 seconds gives "00:01".
  // Minutes do not wrap into hours.
  const auto whole = static_cast<std::int64_t>(std::ceil(std::max(0.0, seconds)));
  return engine::FormatComposite("{0:00}:{1:00}", {whole / 60, whole % 60});
}

}  // namespace game
