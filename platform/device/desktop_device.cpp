#include "platform/device/desktop_device.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/device/locale_parsing.h"

#ifndef GATEHOLD_PACKAGE_ID
#define GATEHOLD_PACKAGE_ID "com.gatehold.game"
#endif

namespace platform {
namespace {

std::optional<std::string> ProcessEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::optional<std::string> FirstLine(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::string line;
  if (!file || !std::getline(file, line)) return std::nullopt;
  std::size_t end = line.find_last_not_of(" \t\r");
  if (end == std::string::npos) return std::nullopt;
  std::size_t begin = line.find_first_not_of(" \t");
  return line.substr(begin, end + 1 - begin);
}

// Shows a link in a log line without letting it forge further lines.
std::string Printable(std::string_view text) {
  std::string shown;
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      shown += fmt::format("\\x{:02x}", byte);
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace

std::string BuildPackageId() {
  return GATEHOLD_PACKAGE_ID;
}

DesktopDevice::DesktopDevice(DesktopDeviceSources sources) : sources_(std::move(sources)) {
  if (!sources_.environment) sources_.environment = ProcessEnvironment;
  if (!sources_.log) sources_.log = StandardErrorSink();
}

std::string DesktopDevice::TimeZoneId() const {
  if (std::optional<std::string> tz = sources_.environment("TZ")) {
    if (std::optional<std::string> id = TimeZoneFromTzVariable(*tz)) return *id;
  }
  if (std::optional<std::string> line = FirstLine(sources_.timezoneFile)) {
    if (std::optional<std::string> id = TimeZoneFromTzVariable(*line)) return *id;
  }
  std::error_code error;
  std::filesystem::path target = std::filesystem::read_symlink(sources_.localtimeLink, error);
  if (!error) {
    if (std::optional<std::string> id = TimeZoneFromZoneinfoPath(target.string())) return *id;
  }
  // With no zone configured the C library keeps time in UTC, so that is the honest answer.
  return "UTC";
}

Result<std::string> DesktopDevice::RegionCode() const {
  // LC_ALL overrides LANG, as the C library has it; an empty value counts as unset.
  for (const char* variable : {"LC_ALL", "LANG"}) {
    std::optional<std::string> value = sources_.environment(variable);
    if (value && !value->empty()) return RegionFromLocaleName(*value);
  }
  return Error{ErrorCode::Unavailable, "no region: neither LC_ALL nor LANG is set"};
}

Status DesktopDevice::OpenLink(std::string_view url) {
  // Nothing on the desktop answers the stores' schemes; the link is noted and counts as handed
  // over, as on a phone with the store installed.
  sources_.log(fmt::format("open link (desktop: not opened): {}", Printable(url)));
  return Status::Ok();
}

}  // namespace platform
