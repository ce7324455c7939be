#include "app/command_line.h"

#include <charconv>

#include <fmt/format.h>

namespace app {

namespace {

std::optional<std::uint64_t> ParseCount(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string_view>& arguments) {
  ParseResult result;
  Options& options = result.options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    auto value = [&](std::string_view& out) {
      if (i + 1 >= arguments.size()) {
        result.error = fmt::format("{} needs a value", argument);
        return false;
      }
      out = arguments[++i];
      return true;
    };
    std::string_view text;
    if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--headless") {
      options.headless = true;
    } else if (argument == "--frames" || argument == "--seed") {
      if (!value(text)) return result;
      const auto number = ParseCount(text);
      if (!number) {
        result.error = fmt::format("{} needs a whole number, not '{}'", argument, text);
        return result;
      }
      (argument == "--frames" ? options.frames : options.seed) = number;
    } else if (argument == "--data-dir") {
      if (!value(text)) return result;
      options.dataDir = std::string(text);
    } else {
      result.error = fmt::format("unknown option '{}'", argument);
      return result;
    }
  }
  return result;
}

std::string Usage(std::string_view program) {
  return fmt::format(
      "usage: {} [options]\n"
      "  --headless        run without a window on a virtual clock (60 frames a second)\n"
      "  --frames N        quit after N frames\n"
      "  --data-dir DIR    keep saves and logs in DIR instead of the default data folder\n"
      "  --seed S          seed the random source (default: a fixed seed)\n"
      "  --help            show this text\n",
      program);
}

}  // namespace app
