#pragma once

#include <map>
#include <string>
#include <utility>

#include "game/data/config/config_error.h"

namespace game {

// Where each record came from. Rules between records are checked on the loaded tree, whose
// locations read as if every record were written in place in its root file ("levels.json",
// "/Levels/3/waves/0"); this map turns such a location into the file the designer edits
// ("levels/4.json", "/waves/0").
class ConfigSources {
 public:
  // The value at `path` in `file` was the id of `target`, a file relative to the folder.
  void Add(std::string file, std::string path, std::string target);

  // An error at a location in the in-place view, moved to the file that holds it.
  ConfigError Locate(std::string file, std::string path, std::string rule) const;

 private:
  std::map<std::pair<std::string, std::string>, std::string> targets_;
};

}  // namespace game
