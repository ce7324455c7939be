#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/data/config/config_types.h"

namespace game {

class PathPointBuilder;

// The editor's enemy paths, in creation order (path number 1 is the first).
class PathPointManager : public engine::Component {
 public:
  // Scene data, handed to every new path.
  TemplateName pointTemplate;
  TemplateName startTemplate;
  float lineWidth = 0.08f;
  // Each path's line takes the next colour, so crossing paths tell apart.
  std::vector<engine::Color> pathColors{engine::Color::White()};
  int lineSorting = 0;

  // A new empty path "Path_<n>" (n: the number of paths before it) under the manager.
  PathPointBuilder& AddNewPath();
  // The paths still standing, in order.
  std::vector<PathPointBuilder*> GetPathBuilders() const;
  // Removes a path with its points and its start marker.
  void RemovePath(PathPointBuilder& path);
  void RemoveAllPaths();

 private:
  std::vector<engine::Ref<PathPointBuilder>> pathBuilders_;
};

}  // namespace game
