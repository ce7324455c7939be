#include "game/data/config/config_sources.h"

namespace game {

void ConfigSources::Add(std::string file, std::string path, std::string target) {
  targets_[{std::move(file), std::move(path)}] = std::move(target);
}

ConfigError ConfigSources::Locate(std::string file, std::string path, std::string rule) const {
  // Follow references from the outside in: the longest referring prefix of the path decides
  // the file, and the rest of the path is inside it (which may refer on again).
  bool moved = true;
  while (moved && !targets_.empty()) {
    moved = false;
    for (std::size_t end = path.size();; end = path.rfind('/', end - 1)) {
      const auto it = targets_.find({file, path.substr(0, end)});
      if (it != targets_.end() && end > 0) {
        file = it->second;
        path = path.substr(end);
        moved = true;
        break;
      }
      if (end == 0 || end == std::string::npos) break;
    }
  }
  return {std::move(file), std::move(path), std::move(rule)};
}

}  // namespace game
