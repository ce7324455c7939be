/*
 * Turns numbers and argument lists into text through digit handling of its own. A finite number
 * becomes a sign, a digit string and a power of ten; a custom pattern then rounds and lays out
 * those digits, while a shortest form chooses between fixed and exponent notation. NaN and
 * infinities are answered before that conversion because they have no digits. FormatComposite
 * walks a text once, splits each placeholder into its parts, lets FormatOne choose a formatter by
 * argument type and pads the result.
 */
#include "engine/locale/invariant_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"

namespace engine {

namespace {

// Significant digits a value is reduced to before a custom pattern rounds it: the same
// precision the game's texts were written against, so "0.##" of 2.345 reads "2.35" (the
// double's exact value is 2.34499...).
constexpr int kDoublePatternDigits = 15;
constexpr int kFloatPatternDigits = 7;
// Shortest forms switch to exponent notation past this many integer digits (or the value's
// own digit count, if larger).
constexpr int kDoubleShortestDigits = 15;
constexpr int kFloatShortestDigits = 7;

// value = 0.digits x 10^scale; digits has no trailing zeros; zero has no digits.
struct Decimal {
  // The scale counts the digits before the decimal point or, when negative, the zeros right after
  // it: 1200 is "12" with scale 4, 2.5 is "25" with scale 1, 0.05 is "5" with scale -1.
  std::string digits;
  int scale = 0;
  bool negative = false;
};

// Dropping a final zero leaves the scale alone because the digits are read as a fraction: 0.120 x
// 10^4 equals 0.12 x 10^4. Resetting the scale when nothing is left gives zero a single form.
void TrimTrailingZeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0')
    d.digits.pop_back();
  if (d.digits.empty()) d.scale = 0;
}

// Parses "d.ddde+XX" (as printed by printf %e and to_chars scientific) into a Decimal.
Decimal FromScientific(std::string_view text, bool negative) {
  Decimal d;
  d.negative = negative;
  const std::size_t e = text.find_first_of("eE");
  // Only digits are collected, so the decimal separator is skipped whatever character the C locale
  // makes snprintf print.
  for (char c : text.substr(0, e)) {
    if (c >= '0' && c <= '9') d.digits.push_back(c);
  }
  int exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view exp = text.substr(e + 1);
    if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
  }
  // The text has one digit before its point and a Decimal has none, so the power goes up by one:
  // 2.5e+00 is 0.25 x 10^1.
  d.scale = exponent + 1;
  // A leading zero only appears for the value zero.
  if (!d.digits.empty() && d.digits.front() == '0') d.digits.clear();
  TrimTrailingZeros(d);
  return d;
}

Decimal FromInteger(std::int64_t value) {
  Decimal d;
  d.negative = value < 0;
  // Negating in unsigned arithmetic also covers the lowest int64, whose magnitude does not fit a
  // signed value.
  const std::uint64_t magnitude =
      d.negative ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
  if (magnitude != 0) {
    d.digits = std::to_string(magnitude);
    d.scale = static_cast<int>(d.digits.size());
  }
  TrimTrailingZeros(d);
  return d;
}

Decimal FromFloating(double value, int significantDigits) {
  char buffer[64];
  // The precision of %e counts the digits after the point, hence one less than the significant
  // digits. With 15 digits, 2.345 prints as 2.34500000000000e+00, so RoundTo later sees a clean 5
  // at the third place.
  std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, std::fabs(value));
  return FromScientific(buffer, std::signbit(value));
}

// Without a precision, to_chars writes the fewest digits that read back as T. The template keeps a
// float a float: widened to double, 0.1f would need many more digits.
template <class T>
Decimal Shortest(T value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific);
  return FromScientific(std::string_view(buffer, result.ptr), std::signbit(value));
}

const char* NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return nullptr;
}

// Keeps digits up to `fractionDigits` places after the point, rounding half away from zero.
void RoundTo(Decimal& d, int fractionDigits) {
  // The number of leading digits that survive. For 9.96 to one place, "996" with scale 1 keeps 2;
  // the dropped 6 rounds up, both nines turn to zero, a 1 goes in front and the scale becomes 2,
  // giving 10.
  const int keep = d.scale + fractionDigits;
  // Below zero the value is too small to reach the last place: 0.004 to one place has keep -1 and
  // becomes zero. At exactly zero the first digit still decides, so 0.06 becomes 0.1.
  if (keep < 0) {
    d.digits.clear();
  } else if (keep < static_cast<int>(d.digits.size())) {
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
      int i = keep - 1;
      while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
        d.digits[static_cast<std::size_t>(i)] = '0';
        --i;
      }
      if (i >= 0) {
        ++d.digits[static_cast<std::size_t>(i)];
      } else {
        d.digits.insert(d.digits.begin(), '1');
        ++d.scale;
      }
    }
  }
  TrimTrailingZeros(d);
}

struct NumberPattern {
  std::string_view prefix;
  std::string_view suffix;
  int minIntegerDigits = 0;
  int minFractionDigits = 0;
  int maxFractionDigits = 0;
  bool grouping = false;
};

bool IsPlaceholder(char c) {
  return c == '0' || c == '#';
}

NumberPattern ParsePattern(std::string_view pattern) {
  NumberPattern p;
  const std::size_t first = pattern.find_first_of("0#.");
  if (first == std::string_view::npos) {
    p.prefix = pattern;
    return p;
  }
  const std::size_t last = pattern.find_last_of("0#.");
  p.prefix = pattern.substr(0, first);
  p.suffix = pattern.substr(last + 1);
  const std::string_view body = pattern.substr(first, last - first + 1);
  const std::size_t point = body.find('.');
  const std::string_view integer = body.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : body.substr(point + 1);

  bool seenZero = false;
  bool seenPlaceholder = false;
  bool pendingComma = false;
  for (char c : integer) {
    if (IsPlaceholder(c)) {
      // A comma counts only between two placeholders, so grouping waits for the one after it:
      // "#,0" groups, "0," does not.
      if (pendingComma) p.grouping = true;
      seenZero = seenZero || c == '0';
      // From the first '0' on, a '#' demands a digit too, so "0#" writes at least two.
      if (seenZero) ++p.minIntegerDigits;
      seenPlaceholder = true;
    } else if (c == ',') {
      pendingComma = seenPlaceholder;
    }
  }
  int placeholders = 0;
  for (char c : fraction) {
    if (!IsPlaceholder(c)) continue;
    ++placeholders;
    // The last '0' sets the minimum, counting any '#' before it: "0.0##" needs one place, "0.#0"
    // needs two.
    if (c == '0') p.minFractionDigits = placeholders;
  }
  p.maxFractionDigits = placeholders;
  return p;
}

std::string Apply(Decimal d, std::string_view pattern) {
  const NumberPattern p = ParsePattern(pattern);
  RoundTo(d, p.maxFractionDigits);

  std::string integer;
  if (d.scale > 0) {
    integer = d.digits.substr(0, static_cast<std::size_t>(d.scale));
    integer.resize(static_cast<std::size_t>(d.scale), '0');
  }
  if (static_cast<int>(integer.size()) < p.minIntegerDigits) {
    integer.insert(0, static_cast<std::size_t>(p.minIntegerDigits) - integer.size(), '0');
  }
  // Grouping follows the zero padding so that padded zeros are grouped too: "0,000" of 5 is
  // "0,005". Working from the right keeps the remaining positions valid after each insertion.
  if (p.grouping) {
    for (int i = static_cast<int>(integer.size()) - 3; i > 0; i -= 3) {
      integer.insert(static_cast<std::size_t>(i), 1, ',');
    }
  }
  std::string fraction;
  if (!d.digits.empty() && d.scale < static_cast<int>(d.digits.size())) {
    if (d.scale < 0) fraction.assign(static_cast<std::size_t>(-d.scale), '0');
    fraction += d.digits.substr(static_cast<std::size_t>(std::max(d.scale, 0)));
  }
  if (static_cast<int>(fraction.size()) < p.minFractionDigits) {
    fraction.resize(static_cast<std::size_t>(p.minFractionDigits), '0');
  }

  std::string out(p.prefix);
  // The sign follows the prefix, so "x0" of -5 is "x-5". The digits are tested after rounding,
  // which may have emptied them.
  if (d.negative && !d.digits.empty()) out += '-';
  out += integer;
  if (!fraction.empty()) out += '.' + fraction;
  out += p.suffix;
  return out;
}

std::string ShortestText(const Decimal& d, int fixedDigits) {
  if (d.digits.empty()) return "0";
  std::string out = d.negative ? "-" : "";
  const int count = static_cast<int>(d.digits.size());
  // Fixed notation holds while the integer part fits the limit or needs no added zeros: the float
  // 16777216 has 8 digits and scale 8 and prints in full, while 1e15 has one digit and scale 16
  // and turns to an exponent. At the small end 0.0001 has scale -3 and stays fixed; 0.00001 has -4
  // and does not.
  if (d.scale > std::max(count, fixedDigits) || d.scale < -3) {
    out += d.digits[0];
    if (count > 1) out += '.' + d.digits.substr(1);
    const int exponent = d.scale - 1;
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
  } else if (d.scale <= 0) {
    out += "0." + std::string(static_cast<std::size_t>(-d.scale), '0') + d.digits;
  } else {
    std::string integer = d.digits.substr(0, static_cast<std::size_t>(d.scale));
    integer.resize(static_cast<std::size_t>(d.scale), '0');
    out += integer;
    if (count > d.scale) out += '.' + d.digits.substr(static_cast<std::size_t>(d.scale));
  }
  return out;
}

bool IsCustomPattern(std::string_view format) {
  return format.find_first_of("0#") != std::string_view::npos;
}

// "D<n>": the integer with at least n digits, the sign before the padding.
bool FormatDecimalSpecifier(std::int64_t value, std::string_view format, std::string& out) {
  if (format.empty() || (format[0] != 'D' && format[0] != 'd')) return false;
  int width = 0;
  const std::string_view digits = format.substr(1);
  if (!digits.empty()) {
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), width);
    // The whole rest must be a number, so "D2x" is refused; out stays untouched and FormatOne
    // falls back to the plain integer.
    if (error != std::errc() || end != digits.data() + digits.size() || width > 99) return false;
  }
  Decimal d = FromInteger(value);
  std::string magnitude = d.digits;
  magnitude.resize(static_cast<std::size_t>(d.scale), '0');
  if (magnitude.empty()) magnitude = "0";
  if (static_cast<int>(magnitude.size()) < width) {
    magnitude.insert(0, static_cast<std::size_t>(width) - magnitude.size(), '0');
  }
  out = (d.negative ? "-" : "") + magnitude;
  return true;
}

// A string ignores its format, and an unsupported numeric format costs a warning but still prints
// the value. The pattern argument is the whole composite text, used only in those warnings.
std::string FormatOne(const FormatArg& arg, std::string_view format, std::string_view pattern) {
  const auto& value = arg.value();
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* integer = std::get_if<std::int64_t>(&value)) {
    if (format.empty()) return std::to_string(*integer);
    if (IsCustomPattern(format)) return FormatNumber(*integer, format);
    std::string out;
    if (FormatDecimalSpecifier(*integer, format, out)) return out;
    Log::Warning("text \"{}\": unsupported integer format \"{}\"", pattern, format);
    return std::to_string(*integer);
  }
  if (!format.empty() && IsCustomPattern(format)) {
    return std::holds_alternative<float>(value) ? FormatNumber(std::get<float>(value), format)
                                                : FormatNumber(std::get<double>(value), format);
  }
  if (!format.empty()) {
    Log::Warning("text \"{}\": unsupported number format \"{}\"", pattern, format);
  }
  return std::holds_alternative<float>(value) ? FormatShortest(std::get<float>(value))
                                              : FormatShortest(std::get<double>(value));
}

// Counts UTF-8 code points by skipping continuation bytes, which have the form 10xxxxxx, so that
// alignment does not pad by bytes.
std::size_t CodePoints(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Parses "index[,alignment][:format]"; false when malformed.
bool ParsePlaceholder(std::string_view body, std::size_t& index, int& alignment,
                      std::string_view& format) {
  // The colon is searched first so that a comma inside the format is not taken for an alignment:
  // in "0:#,0" the head is just "0".
  const std::size_t colon = body.find(':');
  format = colon == std::string_view::npos ? std::string_view() : body.substr(colon + 1);
  std::string_view head = body.substr(0, colon);
  alignment = 0;
  if (const std::size_t comma = head.find(','); comma != std::string_view::npos) {
    std::string_view align = head.substr(comma + 1);
    while (!align.empty() && align.front() == ' ')
      align.remove_prefix(1);
    while (!align.empty() && align.back() == ' ')
      align.remove_suffix(1);
    // from_chars skips no spaces and may stop early, hence the trimming before it and the check
    // that it consumed everything.
    const auto [end, error] = std::from_chars(align.data(), align.data() + align.size(), alignment);
    if (align.empty() || error != std::errc() || end != align.data() + align.size()) return false;
    head = head.substr(0, comma);
  }
  while (!head.empty() && head.back() == ' ')
    head.remove_suffix(1);
  const auto [end, error] = std::from_chars(head.data(), head.data() + head.size(), index);
  return !head.empty() && error == std::errc() && end == head.data() + head.size();
}

}  // namespace

std::string FormatNumber(std::int64_t value, std::string_view pattern) {
  return Apply(FromInteger(value), pattern);
}

std::string FormatNumber(double value, std::string_view pattern) {
  if (const char* special = NonFinite(value)) return special;
  return Apply(FromFloating(value, kDoublePatternDigits), pattern);
}

std::string FormatNumber(float value, std::string_view pattern) {
  if (const char* special = NonFinite(value)) return special;
  return Apply(FromFloating(value, kFloatPatternDigits), pattern);
}

std::string FormatShortest(float value) {
  if (const char* special = NonFinite(value)) return special;
  return ShortestText(Shortest(value), kFloatShortestDigits);
}

std::string FormatShortest(double value) {
  if (const char* special = NonFinite(value)) return special;
  return ShortestText(Shortest(value), kDoubleShortestDigits);
}

std::string FormatComposite(std::string_view pattern, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(pattern.size());
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '}') {
      if (i + 1 < pattern.size() && pattern[i + 1] == '}')
        ++i;
      else
        Log::Warning("text \"{}\": unmatched '}}' at {}", pattern, i);
      out += '}';
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    // Tested before any placeholder search, so "{{0}}" comes out as "{0}" and uses no argument.
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    const std::size_t close = pattern.find('}', i);
    if (close == std::string_view::npos) {
      Log::Warning("text \"{}\": unclosed '{{' at {}", pattern, i);
      out += pattern.substr(i);
      break;
    }
    const std::string_view placeholder = pattern.substr(i, close - i + 1);
    std::size_t index = 0;
    int alignment = 0;
    std::string_view format;
    if (!ParsePlaceholder(placeholder.substr(1, placeholder.size() - 2), index, alignment,
                          format)) {
      Log::Warning("text \"{}\": malformed placeholder {}", pattern, placeholder);
      out += placeholder;
    } else if (index >= args.size()) {
      Log::Warning("text \"{}\": {} has no argument ({} given)", pattern, placeholder, args.size());
      out += placeholder;
    } else {
      // The piece goes straight to the output and is not scanned again, so braces inside a string
      // argument stay as they are.
      std::string piece = FormatOne(args[index], format, pattern);
      // The width is a minimum; longer text is not cut. A positive alignment pads on the left, a
      // negative one on the right: 42 with alignment 5 gets three spaces in front.
      const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
      const std::size_t length = CodePoints(piece);
      if (length < width) {
        const std::string padding(width - length, ' ');
        piece = alignment > 0 ? padding + piece : piece + padding;
      }
      out += piece;
    }
    i = close + 1;
  }
  return out;
}

}  // namespace engine
