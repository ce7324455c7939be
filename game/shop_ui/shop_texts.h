#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// The shop views' texts and the arithmetic behind them, apart from any view so that each rule
// is a plain function. Number formats are invariant ("#,0": digits and "," whatever the
// device's locale); prices round half away from zero.

// A catalogue price, "#,0", no currency sign: 59000 -> "59,000".
std::string ShopPriceText(float price);
// A whole number, "#,0": 1500 -> "1,500".
std::string GroupedNumber(std::int64_t value);
// An amount as the plain item and the offers show it: "X 1,500".
std::string ShopAmountText(std::int64_t amount);
// The gold and gem items' amounts: plain digits and " Gold" / " Gem": "1500 Gold".
std::string GoldAmountText(std::int64_t amount);
std::string GemAmountText(std::int64_t amount);
// The discount's argument: the percent as a plain number, 12.5 -> "12.5", 30 -> "30".
std::string DiscountArgument(float percent);

// What is left of an offer period that started at `startTicks` and lasts `durationHours`, at
// `nowTicks` (UTC ticks); never below zero.
std::int64_t OfferRemainingTicks(std::int64_t startTicks, float durationHours,
                                 std::int64_t nowTicks);
// "{0:D2}h {1:D2}m": whole hours (three digits from 100 h) and the minutes within the hour.
std::string OfferCountdownText(std::int64_t remainingTicks);

// The shop strip's tab for a hand scroll: tab 2 once the strip's offset has come within 30 % of
// the viewport's width of the gem section, else tab 1 within that of the gold section, else
// tab 0. Offsets and section positions are magnitudes (the strip scrolls to the left).
inline constexpr float kTabEdgeFraction = 0.3f;
int TabForScroll(float contentOffset, float viewportWidth, float goldSectionX, float gemSectionX);
// The normalised scroll position (0..1) that brings a section at `sectionX` to the viewport's
// left edge; nothing when the strip fits the viewport and cannot scroll.
std::optional<float> ScrollTargetFor(float sectionX, float contentWidth, float viewportWidth);

}  // namespace game
