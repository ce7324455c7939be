#pragma once

#include <string>
#include <vector>

namespace game {

// One broken rule of the configuration: where (file relative to the configuration folder,
// JSON pointer inside it; "" is the file's root) and what.
struct ConfigError {
  std::string file;
  std::string path;
  std::string rule;

  bool operator==(const ConfigError&) const = default;
  // "levels/3.json at /waves/0/EnemiesWave: every wave holds at least one group"
  std::string ToString() const;
};

// All errors, one a line, under a heading that says the game cannot start.
std::string FormatConfigErrors(const std::vector<ConfigError>& errors);

}  // namespace game
