/*
 * Formats prices, amounts and countdowns for the shop and does the arithmetic for offer time and
 * scrolling. Nothing here keeps state, so each result depends on the arguments alone.
 * OfferRemainingTicks yields a tick count that OfferCountdownText can print, while TabForScroll
 * and ScrollTargetFor translate between strip positions and tabs.
 */
#include "game/shop_ui/shop_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "engine/locale/invariant_format.h"
#include "platform/clock/ticks.h"

namespace game {

namespace {

constexpr const char* kGrouped = "#,0";

}  // namespace

std::string ShopPriceText(float price) {
  return engine::FormatNumber(price, kGrouped);
}

std::string GroupedNumber(std::int64_t value) {
  return engine::FormatNumber(value, kGrouped);
}

std::string ShopAmountText(std::int64_t amount) {
  return "X " + GroupedNumber(amount);
}

std::string GoldAmountText(std::int64_t amount) {
  return fmt::format("{} Gold", amount);
}

std::string GemAmountText(std::int64_t amount) {
  return fmt::format("{} Gem", amount);
}

std::string DiscountArgument(float percent) {
  return engine::FormatShortest(percent);
}

std::int64_t OfferRemainingTicks(std::int64_t startTicks, float durationHours,
                                 std::int64_t nowTicks) {
  const double duration =
      std::round(static_cast<double>(durationHours) * static_cast<double>(platform::kTicksPerHour));
  const double remaining =
      static_cast<double>(startTicks) + duration - static_cast<double>(nowTicks);
  // Written as a negated test so that a NaN duration also ends as 0 instead of reaching the cast.
  if (!(remaining > 0.0)) return 0;
  // Far-off ends (a damaged start time) stay within the tick range.
  return remaining >= 9.2e18 ? INT64_MAX : static_cast<std::int64_t>(remaining);
}

std::string OfferCountdownText(std::int64_t remainingTicks) {
  // Part minutes are dropped: 90 minutes and 59 seconds left gives "01h 30m".
  const std::int64_t minutesTotal =
      std::max<std::int64_t>(remainingTicks, 0) / (60 * platform::kTicksPerSecond);
  return engine::FormatComposite("{0:D2}h {1:D2}m", {minutesTotal / 60, minutesTotal % 60});
}

int TabForScroll(float contentOffset, float viewportWidth, float goldSectionX, float gemSectionX) {
  const float x = std::abs(contentOffset);
  const float margin = kTabEdgeFraction * viewportWidth;
  // The farther section is tested first, since an offset near it passes the gold test too. With a
  // viewport of 1000, gold at 1200 and gems at 2400, tab 1 begins at 900 and tab 2 at 2100.
  if (x >= std::abs(gemSectionX) - margin) return 2;
  if (x >= std::abs(goldSectionX) - margin) return 1;
  return 0;
}

std::optional<float> ScrollTargetFor(float sectionX, float contentWidth, float viewportWidth) {
  // Also keeps the divisor below above zero. For a content width of 3000 and a viewport of 1000, a
  // section at 1200 gives 0.6, and one at 2400 is clamped to 1.
  if (contentWidth <= viewportWidth) return std::nullopt;
  return std::clamp(std::abs(sectionX) / (contentWidth - viewportWidth), 0.0f, 1.0f);
}

}  // namespace game
