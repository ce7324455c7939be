#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One argument of a composite format: an integer, a float, a double or a string. Floats and
// doubles stay apart because their shortest forms differ (0.1f prints "0.1", not
// "0.100000001490116").
class FormatArg {
 public:
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value)
      : value_(static_cast<std::int64_t>(value)) {}
  FormatArg(float value) : value_(value) {}
  FormatArg(double value) : value_(value) {}
  FormatArg(std::string value) : value_(std::move(value)) {}
  FormatArg(std::string_view value) : value_(std::string(value)) {}
  FormatArg(const char* value) : value_(std::string(value)) {}

  const std::variant<std::int64_t, float, double, std::string>& value() const { return value_; }
  bool operator==(const FormatArg&) const = default;

 private:
  std::variant<std::int64_t, float, double, std::string> value_;
};

// Number and text formatting with the invariant culture's rules (digits 0-9, "." decimal point,
// "," group separator), whatever the device's locale: the texts shown to the player depend
// only on the value and the pattern.
//
// Custom numeric patterns made of '0' (a digit always written), '#' (a digit written when
// significant), ',' between integer placeholders (groups of three) and '.' (the decimal point):
// "#,0" of 1234567 is "1,234,567", "0.##" of 2.5 is "2.5", "00" of 5 is "05". Rounding is half
// away from zero on the value's first 15 significant digits (7 for a float), so 2.345 gives
// "2.35". Text before the first and after the last placeholder is copied as it stands. A value
// that rounds to zero has no sign.
std::string FormatNumber(std::int64_t value, std::string_view pattern);
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(float value, std::string_view pattern);

// The shortest text that reads back as the same value, in fixed notation unless the exponent
// is large or small ("1E+15", "1E-05"): 2.5f -> "2.5", 30.0f -> "30", 0.1f -> "0.1".
std::string FormatShortest(float value);
std::string FormatShortest(double value);

// Composite formatting: "{index[,alignment][:format]}" takes argument `index`, "{{" and "}}"
// are literal braces. The format is "D<n>" (an integer padded to n digits) or a custom numeric
// pattern as above; without one, integers print in full, floats and doubles in their shortest
// form, strings as they are. A placeholder whose index has no argument, or a malformed one, is
// kept as written and logged, so a faulty text shows where it is wrong instead of failing.
std::string FormatComposite(std::string_view pattern, std::span<const FormatArg> args);
inline std::string FormatComposite(std::string_view pattern,
                                   std::initializer_list<FormatArg> args) {
  return FormatComposite(pattern, std::span<const FormatArg>(args.begin(), args.size()));
}

}  // namespace engine
