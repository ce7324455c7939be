/*
 * Turns broken configuration rules into readable text: one indented line per error under a heading
 * with their count, where an empty JSON pointer prints as "/".
 */
#include "game/data/config/config_error.h"

#include <fmt/format.h>

namespace game {

std::string ConfigError::ToString() const {
  return fmt::format("{} at {}: {}", file, path.empty() ? "/" : path, rule);
}

std::string FormatConfigErrors(const std::vector<ConfigError>& errors) {
  std::string text = fmt::format("the game configuration is broken ({} error{}):\n", errors.size(),
                                 errors.size() == 1 ? "" : "s");
  for (const ConfigError& error : errors) {
    text += "  ";
    text += error.ToString();
    text += '\n';
  }
  return text;
}

}  // namespace game
