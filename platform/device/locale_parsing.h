#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/common/result.h"

namespace platform {

// The region of a POSIX locale name "language[_TERRITORY][.codeset][@modifier]":
// "fa_IR.UTF-8" gives "IR". Unavailable for "C", "POSIX", a locale without a territory, or a
// territory that is not two ASCII letters (such as the UN code "419").
Result<std::string> RegionFromLocaleName(std::string_view locale);

// The time-zone id named by a TZ value (":Asia/Tehran", "Europe/Berlin",
// "/usr/share/zoneinfo/Asia/Tehran"); nullopt for an empty value or a POSIX rule ("CET-1CEST").
std::optional<std::string> TimeZoneFromTzVariable(std::string_view tz);

// The time-zone id at the end of a zoneinfo path ("/usr/share/zoneinfo/Asia/Tehran" or
// "../usr/share/zoneinfo/Asia/Tehran" gives "Asia/Tehran"); nullopt without a "zoneinfo/" part.
std::optional<std::string> TimeZoneFromZoneinfoPath(std::string_view path);

}  // namespace platform
