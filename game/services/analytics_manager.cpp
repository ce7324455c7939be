/*
 * Turns gameplay happenings into event ids and passes them to two attached analytics clients held
 * in one shared state. The public functions only build an id or pick a status; small senders do
 * the delivery and drop the event when no game-events client is attached. Purchase alone feeds
 * both clients. UseClients has to come before Inilialize, whose dependency check sets the ready
 * flag that Purchase tests before logging an app event.
 */
#include "game/services/analytics_manager.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "game/data/config/enum_names.h"
#include "platform/analytics/app_analytics_client.h"
#include "platform/analytics/game_analytics_client.h"

namespace game {

namespace {

constexpr std::string_view kLevelPrefix = "level_";
constexpr std::string_view kCartType = "shop";
constexpr std::string_view kPurchaseEvent = "purchase";
constexpr double kCentsPerDollar = 100.0;

// The single record that the static functions share; UseClients replaces its clients, and the
// dependency check's callback updates the ready flag.
struct State {
  platform::GameAnalyticsClient* gameEvents = nullptr;
  platform::AppAnalyticsClient* appEvents = nullptr;
  // Becomes true only in the callback of a successful check; a failed check or any UseClients call
  // sets it back to false.
  bool appEventsReady = false;
  // Raised whenever the clients change, so that a check started with earlier clients cannot
  // mark the new ones ready.
  std::uint64_t clientsGeneration = 0;
};

// The instance is built on the first call, so it is usable even from code that runs during static
// initialisation.
State& state() {
  static State instance;
  return instance;
}

// Level "12" becomes "level_12". Progression and restart events share this form, while the
// dungeon, ability and revive ids use the level text unchanged.
std::string LevelPart(std::string_view level) {
  return fmt::format("{}{}", kLevelPrefix, level);
}

// Start and fail events pass no score, which keeps "no score" distinct from a score of 0.
void SendProgression(platform::ProgressionStatus status, std::string_view level,
                     std::optional<int> score) {
  if (state().gameEvents == nullptr) return;
  state().gameEvents->SendProgressionEvent(
      {status, std::string(AnalyticsManager::kSeason), LevelPart(level), score});
}

// The value is optional because most design events carry everything in their id; SendRating is the
// one caller that passes a number.
void SendDesign(std::string eventId, std::optional<double> value = std::nullopt) {
  if (state().gameEvents == nullptr) return;
  state().gameEvents->SendDesignEvent({std::move(eventId), value});
}

void SendAd(platform::AdAction action, std::string_view placement) {
  if (state().gameEvents == nullptr) return;
  state().gameEvents->SendAdEvent({action, platform::AdType::RewardedVideo,
                                   std::string(AnalyticsManager::kAdNetwork),
                                   std::string(placement)});
}

}  // namespace

void AnalyticsManager::UseClients(platform::GameAnalyticsClient* gameEvents,
                                  platform::AppAnalyticsClient* appEvents) {
  State& s = state();
  s.gameEvents = gameEvents;
  s.appEvents = appEvents;
  s.appEventsReady = false;
  // Counts even when the same clients are attached again. A check started at generation 1 that
  // answers after this raises it to 2 is therefore ignored.
  ++s.clientsGeneration;
}

void AnalyticsManager::Inilialize() {
  State& s = state();
  if (s.gameEvents != nullptr) s.gameEvents->Initialize();
  // Once ready, a repeated call does not run the check again, though the game-events client is
  // still initialised each time.
  if (s.appEvents == nullptr || s.appEventsReady) return;
  const std::uint64_t generation = s.clientsGeneration;
  // The callback captures the generation by value and reads the state afresh, since the clients
  // may have been replaced by the time the answer arrives.
  s.appEvents->CheckDependencies([generation](platform::DependencyStatus status) {
    State& now = state();
    if (now.clientsGeneration != generation || now.appEvents == nullptr) return;
    if (status == platform::DependencyStatus::Available) {
      now.appEventsReady = true;
      // Collection is switched on only here, after the dependencies are known to be available.
      now.appEvents->SetCollectionEnabled(true);
      engine::Log::Info("App-events analytics started");
    } else {
      now.appEventsReady = false;
      engine::Log::Error("App-events analytics unavailable: {}",
                         platform::DependencyStatusName(status));
    }
  });
}

bool AnalyticsManager::isAppEventsReady() {
  return state().appEventsReady;
}

void AnalyticsManager::LevelStart(std::string_view level) {
  SendProgression(platform::ProgressionStatus::Start, level, std::nullopt);
}

void AnalyticsManager::LevelComplete(std::string_view level, int score) {
  SendProgression(platform::ProgressionStatus::Complete, level, score);
}

void AnalyticsManager::LevelFail(std::string_view level) {
  SendProgression(platform::ProgressionStatus::Fail, level, std::nullopt);
}

// A restart goes out as a design event, not a progression one: level "7" gives
// "game:level_restart:level_7".
void AnalyticsManager::LevelRestart(std::string_view level) {
  SendDesign(fmt::format("game:level_restart:{}", LevelPart(level)));
}

void AnalyticsManager::StartAdWinLose() {
  SendAd(platform::AdAction::Show, kPlacementWinLose);
}

void AnalyticsManager::StartAdLoadWave() {
  SendAd(platform::AdAction::Show, kPlacementLoadWave);
}

void AnalyticsManager::GetRewardAdWinLose() {
  SendAd(platform::AdAction::RewardReceived, kPlacementWinLose);
}

void AnalyticsManager::GetRewardAdLoadWave() {
  SendAd(platform::AdAction::RewardReceived, kPlacementLoadWave);
}

// Sends up to three events: a business event, a design event and an app event. The first and last
// are guarded separately, so a missing client on one side does not stop the other.
void AnalyticsManager::Purchase(std::string_view currency, ShopType shopType,
                                std::string_view itemId, int amount, int level) {
  const std::string itemType(EnumName(shopType));
  State& s = state();
  if (s.gameEvents != nullptr) {
    s.gameEvents->SendBusinessEvent(
        {std::string(currency), amount, itemType, std::string(itemId), std::string(kCartType)});
  }
  // SendDesign makes its own client check, so this call needs none. Item "gems" at level 12 gives
  // "Purchase:gems:12".
  SendDesign(fmt::format("Purchase:{}:{}", itemId, level));
  // App events before a successful check (or after a failed one) are dropped, not queued.
  if (s.appEvents == nullptr || !s.appEventsReady) return;
  s.appEvents->LogEvent({std::string(kPurchaseEvent),
                         {{"item_id", std::string(itemId)},
                          {"item_name", itemType},
                          {"currency", std::string(currency)},
                          {"value", std::int64_t{amount}},
                          {"level", std::int64_t{level}}}});
}

// Rating 4 sends "game:rating" with the value 4.0 and also "game:rating:4", so the rating is
// available both as a number and as a separate id.
void AnalyticsManager::SendRating(int rating) {
  SendDesign("game:rating", static_cast<double>(rating));
  SendDesign(fmt::format("game:rating:{}", rating));
}

void AnalyticsManager::SendMilestoneDungeon(std::string_view level, int waveMilestone) {
  SendDesign(fmt::format("Dungeon:{}:{}", level, waveMilestone));
}

void AnalyticsManager::ReFillDungeonTicket(std::string_view level, int count, int price) {
  SendDesign(fmt::format("ReFillDungeon:{}:{}:{}", level, count, price));
}

void AnalyticsManager::UseConsumableAbility(std::string_view nameLevel, int wave,
                                            ConsumableAbilityType type) {
  // The type comes first in the id although it is the last parameter.
  SendDesign(fmt::format("ConsumableAbility:{}:{}:{}", EnumName(type), nameLevel, wave));
}

void AnalyticsManager::ExchangePotion(int countPotion, int currentLevel) {
  SendDesign(fmt::format("ExchangePotion:{}:{}", countPotion, currentLevel));
}

void AnalyticsManager::Revive(std::string_view level, int priceRevive) {
  SendDesign(fmt::format("Reive:{}:{}", level, priceRevive));
}

int AnalyticsManager::PurchaseAmount(std::string_view currency, double price) {
  // The match is exact, so only "USD" is scaled: 4.99 becomes about 499, while any other currency
  // keeps its price.
  const double scaled = currency == kCentsCurrency ? price * kCentsPerDollar : price;
  // NaN would fail both range tests below and reach the cast, where its conversion to int is
  // undefined.
  if (std::isnan(scaled)) return 0;
  const double rounded = std::round(scaled);
  // The limits are compared as doubles before the cast, because casting an out-of-range double is
  // undefined. A USD price of 30,000,000 scales to 3,000,000,000 and is reported as 2,147,483,647;
  // infinities end at the limits too.
  if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(rounded);
}

}  // namespace game
