/*
 * Turns each notification call into one JSON row appended to a log through Storage; nothing is put
 * on screen. A public method starts its row with Stamp, adds its own fields, and passes it through
 * Finish to Write. Schedule also takes an id from NextId, which reads the same log back once to
 * learn where earlier runs stopped. The row format therefore matters to later runs as well as to a
 * person reading the log.
 */
#include "platform/notifications/desktop_notification_service.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/clock/clock.h"
#include "platform/storage/storage.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

Json Stamp(std::int64_t utcTicks, std::string_view action) {
  Json line;
  line["utcTicks"] = utcTicks;
  line["action"] = action;
  return line;
}

// Without indentation, dump escapes a line break inside a title or text, so one call stays on one
// row, as NextId expects. The replace handler substitutes invalid UTF-8, where the default one
// would throw.
std::string Finish(const Json& line) {
  return line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace

std::string_view NotificationImportanceName(NotificationImportance importance) {
  switch (importance) {
    case NotificationImportance::None:
      return "None";
    case NotificationImportance::Min:
      return "Min";
    case NotificationImportance::Low:
      return "Low";
    case NotificationImportance::Default:
      return "Default";
    case NotificationImportance::High:
      return "High";
  }
  return "Unknown";
}

DesktopNotificationService::DesktopNotificationService(Storage& storage, const Clock& clock,
                                                       LogSink log)
    : storage_(&storage), clock_(&clock), log_(std::move(log)) {
  // Write calls log_ without checking it, so an empty sink is swapped out here.
  if (!log_) log_ = StandardErrorSink();
}

void DesktopNotificationService::RegisterChannel(const NotificationChannel& channel) {
  Json line = Stamp(clock_->UtcNowTicks(), "registerChannel");
  line["channel"] = channel.id;
  line["name"] = channel.name;
  line["description"] = channel.description;
  line["importance"] = NotificationImportanceName(channel.importance);
  Write(Finish(line));
}

int DesktopNotificationService::Schedule(const Notification& notification,
                                         std::string_view channelId) {
  // The id is used up before the row is written, and is returned even if the append fails.
  int id = NextId();
  Json line = Stamp(clock_->UtcNowTicks(), "schedule");
  line["id"] = id;
  line["channel"] = channelId;
  line["title"] = notification.title;
  line["text"] = notification.text;
  line["smallIcon"] = notification.smallIcon;
  line["largeIcon"] = notification.largeIcon;
  line["fireTimeUtcTicks"] = notification.fireTimeUtcTicks;
  line["autoCancel"] = notification.autoCancel;
  Write(Finish(line));
  return id;
}

void DesktopNotificationService::CancelScheduled(int id) {
  Json line = Stamp(clock_->UtcNowTicks(), "cancelScheduled");
  line["id"] = id;
  Write(Finish(line));
}

void DesktopNotificationService::CancelShown(int id) {
  Json line = Stamp(clock_->UtcNowTicks(), "cancelShown");
  line["id"] = id;
  Write(Finish(line));
}

int DesktopNotificationService::NextId() {
  if (!lastId_) {
    // The log is ours but still outside input: lines that do not parse are skipped.
    lastId_ = 0;
    Result<std::string> log = storage_->Read(kLogFileName);
    // A log that cannot be read counts as empty, so ids then start at 1. The view points into
    // `log`, which must outlive the loop.
    std::string_view text = log.ok() ? std::string_view(*log) : std::string_view();
    while (!text.empty()) {
      std::size_t end = text.find('\n');
      std::string_view row = text.substr(0, end);
      text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
      Json line = Json::parse(row, nullptr, /*allow_exceptions=*/false);
      // Cancel rows carry an id too and count like schedule rows; registerChannel rows have none
      // and are skipped.
      if (!line.is_object() || !line.contains("id") || !line["id"].is_number_integer()) continue;
      auto id = line["id"].get<std::int64_t>();
      // Rows with ids 3, 9 and 4 leave 9 here, so the next id is 10. Leaving out the largest int
      // keeps the increment below from overflowing.
      if (id > *lastId_ && id < std::numeric_limits<int>::max()) *lastId_ = static_cast<int>(id);
    }
  }
  // Wraps to 1 long before overflow could happen; a desktop run never gets near it.
  if (*lastId_ == std::numeric_limits<int>::max() - 1) lastId_ = 0;
  return ++*lastId_;
}

void DesktopNotificationService::Write(const std::string& line) {
  // Failed() comes first in the inner condition so that it runs on every failed append, even when
  // the message is then held back.
  if (Status written = storage_->Append(kLogFileName, line); !written) {
    // A folder found unwritable at start-up has been reported once already.
    if (appendFailures_.Failed() && !storage_->knownUnwritable()) {
      log_(fmt::format(
          "notifications: not logged: {} (further failures are not logged until one is written)",
          written.error().message));
    }
  } else {
    appendFailures_.Succeeded();
  }
}

}  // namespace platform
