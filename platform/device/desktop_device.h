#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/common/log_sink.h"
#include "platform/device/device.h"

namespace platform {

// Where the desktop device reads its facts; tests point these at their own values.
struct DesktopDeviceSources {
  // Reads an environment variable; nullopt when unset. Defaults to the process environment.
  std::function<std::optional<std::string>(const char* name)> environment;
  std::filesystem::path timezoneFile = "/etc/timezone";
  std::filesystem::path localtimeLink = "/etc/localtime";
  std::string packageId = BuildPackageId();
  LogSink log = StandardErrorSink();
};

// The desktop's answers: time zone from TZ, /etc/timezone or the /etc/localtime link; region from
// LC_ALL or LANG; SDK level 0; notifications always permitted; links are logged, never opened
// (no shell ever sees them).
class DesktopDevice final : public Device {
 public:
  DesktopDevice() : DesktopDevice(DesktopDeviceSources{}) {}
  explicit DesktopDevice(DesktopDeviceSources sources);

  std::string TimeZoneId() const override;
  Result<std::string> RegionCode() const override;
  int SdkLevel() const override { return 0; }
  bool NotificationPermissionGranted() const override { return true; }
  void RequestNotificationPermission() override {}
  std::string PackageId() const override { return sources_.packageId; }
  Status OpenLink(std::string_view url) override;
  void SetKeepScreenOn(bool keepOn) override { keepScreenOn_ = keepOn; }
  bool keepScreenOn() const override { return keepScreenOn_; }

 private:
  DesktopDeviceSources sources_;
  bool keepScreenOn_ = false;
};

}  // namespace platform
