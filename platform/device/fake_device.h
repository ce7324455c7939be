#pragma once

#include <string>
#include <vector>

#include "platform/device/device.h"

namespace platform {

// A device for tests: every answer is a public field, every action is recorded.
class FakeDevice final : public Device {
 public:
  std::string timeZoneId = "Europe/London";
  Result<std::string> regionCode = std::string("GB");
  int sdkLevel = 34;
  bool notificationPermission = false;
  // Whether a permission request is granted at once.
  bool grantOnRequest = true;
  std::string packageId = "com.gatehold.game";

  int permissionRequests = 0;
  std::vector<std::string> openedLinks;
  // Fails every OpenLink (the link is still recorded), as a device without the store app does.
  bool failOpenLink = false;

  // Makes the region read fail, as a device with no region does.
  void FailRegionRead() { regionCode = Error{ErrorCode::Unavailable, "no region (fake)"}; }

  std::string TimeZoneId() const override { return timeZoneId; }
  Result<std::string> RegionCode() const override { return regionCode; }
  int SdkLevel() const override { return sdkLevel; }
  bool NotificationPermissionGranted() const override { return notificationPermission; }
  void RequestNotificationPermission() override {
    ++permissionRequests;
    if (grantOnRequest) notificationPermission = true;
  }
  std::string PackageId() const override { return packageId; }
  Status OpenLink(std::string_view url) override {
    openedLinks.emplace_back(url);
    if (failOpenLink) return Error{ErrorCode::Unavailable, "no app answers the link (fake)"};
    return Status::Ok();
  }
  void SetKeepScreenOn(bool keepOn) override { keepScreenOn_ = keepOn; }
  bool keepScreenOn() const override { return keepScreenOn_; }

 private:
  bool keepScreenOn_ = false;
};

}  // namespace platform
