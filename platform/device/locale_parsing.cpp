#include "platform/device/locale_parsing.h"

#include <fmt/format.h>

namespace platform {
namespace {

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char ToUpper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// A zone id is made of letters, digits and "/_-+"; anything else is not one we can name.
bool LooksLikeZoneId(std::string_view id) {
  if (id.empty() || id.front() == '/') return false;
  for (char c : id) {
    bool allowed =
        IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '/' || c == '_' || c == '-' || c == '+';
    if (!allowed) return false;
  }
  return id.find("..") == std::string_view::npos;
}

}  // namespace

Result<std::string> RegionFromLocaleName(std::string_view locale) {
  auto unavailable = [&](std::string_view why) {
    return Error{ErrorCode::Unavailable,
                 fmt::format("no region in locale \"{}\": {}", locale, why)};
  };
  std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  std::size_t separator = name.find('_');
  if (separator == std::string_view::npos) return unavailable("no territory");
  std::string_view territory = name.substr(separator + 1);
  if (territory.size() != 2 || !IsAsciiLetter(territory[0]) || !IsAsciiLetter(territory[1])) {
    return unavailable("territory is not a two-letter code");
  }
  return std::string{ToUpper(territory[0]), ToUpper(territory[1])};
}

std::optional<std::string> TimeZoneFromZoneinfoPath(std::string_view path) {
  constexpr std::string_view kMarker = "zoneinfo/";
  std::size_t at = path.rfind(kMarker);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view id = path.substr(at + kMarker.size());
  // Some systems keep "posix/" and "right/" copies of the database; the id is the same.
  for (std::string_view prefix : {"posix/", "right/"}) {
    if (id.starts_with(prefix)) id.remove_prefix(prefix.size());
  }
  if (!LooksLikeZoneId(id)) return std::nullopt;
  return std::string(id);
}

std::optional<std::string> TimeZoneFromTzVariable(std::string_view tz) {
  if (tz.starts_with(':')) tz.remove_prefix(1);
  if (tz.empty()) return std::nullopt;
  if (tz.front() == '/') return TimeZoneFromZoneinfoPath(tz);
  // A POSIX rule such as "CET-1CEST" or "IRST-3:30" carries an offset, not a zone id; zone ids
  // that contain digits ("Etc/GMT+3") always have a "/".
  bool hasDigit = tz.find_first_of("0123456789") != std::string_view::npos;
  if (hasDigit && tz.find('/') == std::string_view::npos) return std::nullopt;
  if (!LooksLikeZoneId(tz)) return std::nullopt;
  return std::string(tz);
}

}  // namespace platform
