/*
 * Turns the program's arguments into an Options record, or into an error text for the first
 * argument it cannot accept. ParseCommandLine walks the list once, fetching an option's value
 * through a local helper that moves the shared index on, and hands numbers and sizes to the two
 * strict parsers. Rules that join two options wait until the walk is over, so options may come in
 * any order. A caller has to look at the error before using the options, since a failed parse
 * returns whatever had been filled in so far.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace app {

namespace {

// Accepts text only when the number fills all of it. Empty text, a sign, a space or a value past
// 64 bits gives nullopt: "12" is 12, while "12a" stops at the 'a', short of the end, and is
// refused.
std::optional<std::uint64_t> ParseCount(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "1280x720": two whole numbers from 1 to 16384.
std::optional<std::pair<int, int>> ParseSize(std::string_view text) {
  // Splitting at the first 'x' is enough to refuse a third part: "1280x720x2" leaves "720x2" as
  // the height, which ParseCount rejects. A missing side, as in "x720", is empty text and is
  // rejected there too.
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const auto width = ParseCount(text.substr(0, x));
  const auto height = ParseCount(text.substr(x + 1));
  constexpr std::uint64_t kLargest = 16384;
  // The limits are checked on the 64-bit values, before the casts below, so a huge number cannot
  // wrap into a plausible int.
  if (!width || !height || *width == 0 || *height == 0 || *width > kLargest || *height > kLargest) {
    return std::nullopt;
  }
  return std::pair{static_cast<int>(*width), static_cast<int>(*height)};
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string_view>& arguments) {
  ParseResult result;
  Options& options = result.options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // Fetches the value that follows the current option. It captures the loop's index by reference
    // and steps it onto the value, so the loop's own increment then lands on the next option. On
    // false the error is already set and the caller only has to return.
    auto value = [&](std::string_view& out) {
      if (i + 1 >= arguments.size()) {
        result.error = fmt::format("{} needs a value", argument);
        return false;
      }
      out = arguments[++i];
      // An empty value would quietly mean "the default" (an empty --data-dir is the default
      // data folder, an empty --level no battle): refused like any other bad value.
      if (out.empty()) {
        result.error = fmt::format("{} needs a value, not an empty one", argument);
        return false;
      }
      return true;
    };
    std::string_view text;
    if (argument == "--help" || argument == "-h") {
      // Help does not end the walk, so a bad argument after it is still reported as an error.
      options.help = true;
    } else if (argument == "--headless") {
      options.headless = true;
    } else if (argument == "--frames" || argument == "--seed") {
      if (!value(text)) return result;
      // Zero is a valid count and stays distinct from an option not given, because both fields are
      // optionals.
      const auto number = ParseCount(text);
      if (!number) {
        result.error = fmt::format("{} needs a whole number, not '{}'", argument, text);
        return result;
      }
      (argument == "--frames" ? options.frames : options.seed) = number;
    } else if (argument == "--data-dir") {
      if (!value(text)) return result;
      // The argument is only a view of the caller's text; the options keep a copy of their own.
      options.dataDir = std::string(text);
    } else if (argument == "--scene") {
      if (!value(text)) return result;
      options.scene = std::string(text);
    } else if (argument == "--config-dir" || argument == "--map") {
      if (!value(text)) return result;
      (argument == "--map" ? options.map : options.configDir) = std::string(text);
    } else if (argument == "--level" || argument == "--dungeon") {
      if (!value(text)) return result;
      // Both options write the same field, so a second one of either kind is refused, even with
      // the same name. Other options may be repeated, and the last one stands.
      if (!options.level.empty()) {
        result.error = "--level and --dungeon name one battle between them";
        return result;
      }
      options.level = std::string(text);
      options.dungeon = argument == "--dungeon";
    } else if (argument == "--deck") {
      if (!value(text)) return result;
      // A repeated --deck replaces the earlier list instead of adding to it.
      options.deck.clear();
      // Without a further comma, find gives npos and min turns that into the text's end. For
      // "Fire,portal" (11 characters) the pieces are 0 to 4 and 5 to 11, then start becomes 12 and
      // the loop ends. The <= matters for a trailing comma: "Fire," yields "Fire" and an empty
      // name, which is kept in the list rather than dropped.
      for (std::size_t start = 0; start <= text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        options.deck.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
      }
    } else if (argument == "--screenshot") {
      if (!value(text)) return result;
      options.screenshot = std::string(text);
    } else if (argument == "--window") {
      if (!value(text)) return result;
      const auto size = ParseSize(text);
      if (!size) {
        result.error = fmt::format("--window needs WIDTHxHEIGHT (1 to 16384 each), not '{}'", text);
        return result;
      }
      options.windowWidth = size->first;
      options.windowHeight = size->second;
    } else {
      result.error = fmt::format("unknown option '{}'", argument);
      return result;
    }
  }
  // Without a frame count the run has no last frame to take.
  if (!options.screenshot.empty() && !options.frames) {
    result.error = "--screenshot needs --frames N";
  }
  // If both closing checks fail, this message replaces the one about the screenshot.
  if (!options.deck.empty() && options.level.empty()) {
    result.error = "--deck needs --level or --dungeon";
  }
  return result;
}

// The text is an fmt format string whose one placeholder takes the program's name, so a literal
// brace added to it has to be doubled.
std::string Usage(std::string_view program) {
  return fmt::format(
      "usage: {} [options]\n"
      "  --headless        run without a window on a virtual clock (60 frames a second)\n"
      "  --frames N        quit after N frames\n"
      "  --data-dir DIR    keep saves and logs in DIR instead of the default data folder\n"
      "  --seed S          seed the random source (default: a fixed seed)\n"
      "  --scene NAME      start in the named scene (MainUI: the home, after the first scene;\n"
      "                    LevelDesign: the level editor; engine-demo: the engine's demo)\n"
      "  --config-dir DIR  read the configuration from DIR (default: the repository's\n"
      "                    assets/config); the level editor saves its maps in DIR/maps\n"
      "  --map NAME        open DIR/maps/NAME.json in the level editor\n"
      "  --level NAME      start the battle of level NAME (\"0\" is the tutorial level)\n"
      "  --dungeon NAME    start the battle of dungeon NAME\n"
      "  --deck KIND,...   make these abilities the deck first (Ballon, Dinamit, Fire, portal,\n"
      "                    SlowZone), taking any not yet won\n"
      "  --screenshot FILE after the last frame, write it to FILE as PNG (needs --frames)\n"
      "  --window WxH      window size in pixels, also the headless picture's (default 1280x720)\n"
      "  --help            show this text\n",
      program);
}

}  // namespace app
