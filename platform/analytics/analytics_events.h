#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// Events of the game-events client.
enum class ProgressionStatus { Start, Complete, Fail };
enum class AdAction { Show, RewardReceived };
enum class AdType { RewardedVideo };

struct ProgressionEvent {
  ProgressionStatus status = ProgressionStatus::Start;
  std::string part1;
  std::string part2;
  std::optional<int> score;  // sent with Complete
  bool operator==(const ProgressionEvent&) const = default;
};

// An id of parts separated by ":" ("game:level_restart:level_5"), with an optional value.
struct DesignEvent {
  std::string eventId;
  std::optional<double> value;
  bool operator==(const DesignEvent&) const = default;
};

struct BusinessEvent {
  std::string currency;  // "IRR", "USD"
  int amount = 0;        // in the currency's smallest unit as the game counts it
  std::string itemType;
  std::string itemId;
  std::string cartType;
  bool operator==(const BusinessEvent&) const = default;
};

struct AdEvent {
  AdAction action = AdAction::Show;
  AdType adType = AdType::RewardedVideo;
  std::string adNetwork;
  std::string placement;
  bool operator==(const AdEvent&) const = default;
};

using GameEvent = std::variant<ProgressionEvent, DesignEvent, BusinessEvent, AdEvent>;

// An event of the app-events client: a name and typed parameters, in order.
struct AppEventParameter {
  std::string name;
  std::variant<std::string, std::int64_t> value;
  bool operator==(const AppEventParameter&) const = default;
};

struct AppEvent {
  std::string name;
  std::vector<AppEventParameter> parameters;
  bool operator==(const AppEvent&) const = default;
};

// What the app-events client's start-up check found.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};

std::string_view ProgressionStatusName(ProgressionStatus status);
std::string_view AdActionName(AdAction action);
std::string_view AdTypeName(AdType type);
// For log lines ("UnavailableMissing").
std::string_view DependencyStatusName(DependencyStatus status);

}  // namespace platform
