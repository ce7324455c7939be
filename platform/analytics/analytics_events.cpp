/*
 * Maps the analytics enums to fixed text for JSON lines and log output. The switches have no
 * default, so a compiler that warns about unhandled enumerators can point out a new one; the
 * return after each switch covers values outside the enumeration, such as one made by a cast. The
 * views refer to string literals and stay valid for the whole run.
 */
#include "platform/analytics/analytics_events.h"

namespace platform {

// GameEventToJson writes this text as the "status" value, so a changed spelling changes the log
// format.
std::string_view ProgressionStatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "Start";
    case ProgressionStatus::Complete:
      return "Complete";
    case ProgressionStatus::Fail:
      return "Fail";
  }
  return "Unknown";
}

std::string_view AdActionName(AdAction action) {
  switch (action) {
    case AdAction::Show:
      return "Show";
    case AdAction::RewardReceived:
      return "RewardReceived";
  }
  return "Unknown";
}

std::string_view AdTypeName(AdType type) {
  switch (type) {
    case AdType::RewardedVideo:
      return "RewardedVideo";
  }
  return "Unknown";
}

std::string_view DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired:
      return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  return "Unknown";
}

}  // namespace platform
