#pragma once

#include <string>
#include <string_view>

#include "platform/common/result.h"

namespace platform {

// Facts about the device and the few system actions the game asks for.
class Device {
 public:
  virtual ~Device() = default;

  // The local time zone's identifier, such as "Asia/Tehran"; "UTC" when the system names none.
  virtual std::string TimeZoneId() const = 0;
  // The two-letter ISO 3166 code of the device's region, upper case ("IR"). Unavailable when
  // the device has no region set or it cannot be read; never a guessed value.
  virtual Result<std::string> RegionCode() const = 0;
  // The Android API level; 0 on the desktop.
  virtual int SdkLevel() const = 0;
  // Whether the app may post notifications.
  virtual bool NotificationPermissionGranted() const = 0;
  // Asks the player for the notification permission; the answer shows in a later
  // NotificationPermissionGranted().
  virtual void RequestNotificationPermission() = 0;
  // The application's package id (a build setting).
  virtual std::string PackageId() const = 0;
  // Hands a link ("myket://comment?id=...") to the system as a view intent. Fails when no
  // app answers the link's scheme or the system refuses the intent.
  virtual Status OpenLink(std::string_view url) = 0;
  // Keeps the screen from sleeping while set.
  virtual void SetKeepScreenOn(bool keepOn) = 0;
  virtual bool keepScreenOn() const = 0;
};

// The package id this build was configured with (CMake cache variable GATEHOLD_PACKAGE_ID).
std::string BuildPackageId();

}  // namespace platform
