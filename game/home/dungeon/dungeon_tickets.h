#pragma once

#include <cstdint>
#include <string>

#include "game/data/save/save_dungeon_data.h"

namespace platform {
class Clock;
}

namespace game {

// What the lobby shows of a dungeon's tickets.
struct TicketView {
  std::string total;  // "FREE", or the tickets held, "/" and the cap
  bool ticketIconShown = false;
  bool timerShown = false;
  std::string timer;          // "mm:ss" to the next ticket or to the free period's end
  bool timerRunning = false;  // the lobby's per-frame timer keeps counting

  bool operator==(const TicketView&) const = default;
};

// How a press on Play ends.
enum class PlayTicket : std::uint8_t {
  Free,        // the free period runs (or just began): no ticket spent
  Spent,       // one ticket spent
  NeedRefill,  // no ticket left: the refill popup opens and the run does not start
};

// The ticket rules of one dungeon record. A first play opens a free period; after it the
// player holds up to kMaxTickets tickets, one coming back per kTicketInterval. Elapsed time is
// read from the boot clock, so moving the wall clock gives no tickets; only after a reboot
// (the boot clock reading below the stored value) does the wall clock count.
//
// The operations change the record in place and write nothing: the caller saves the record
// when it differs from what it read.
class DungeonTickets {
 public:
  static constexpr double kTicketInterval = 1800.0;
  static constexpr double kFreeTicketInterval = 1200.0;
  static constexpr int kMaxTickets = 5;
  static constexpr const char* kFreeText = "FREE";

  // `clock` must outlive the model.
  explicit DungeonTickets(const platform::Clock& clock) : clock_(&clock) {}

  // Seconds since the record's clock started, never below 0.
  double PassedSeconds(const SaveDungeonLevel& record) const;
  // The record's clock starts now (wall and boot readings of one moment).
  void StartClock(SaveDungeonLevel& record) const;
  // Adds a ticket for each whole interval in `passed`, up to the cap; the part of the running
  // interval is kept unless the tickets are full.
  void AddTicketsByTime(SaveDungeonLevel& record, double passed) const;
  // The display as the lobby opens or after a refill; tickets due are added.
  TicketView Display(SaveDungeonLevel& record) const;
  // One frame of the lobby's running timer; the free period's end gives a full supply.
  TicketView Tick(SaveDungeonLevel& record) const;
  // A press on Play.
  PlayTicket Play(SaveDungeonLevel& record) const;

  // "{0:00}:{1:00}" of the seconds rounded up to a whole second (never below 0).
  static std::string TimeText(double seconds);

 private:
  TicketView TicketMode(SaveDungeonLevel& record) const;

  const platform::Clock* clock_;
};

}  // namespace game
