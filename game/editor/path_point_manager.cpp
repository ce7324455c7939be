/*
 * Creates, lists and removes paths through references that can outlive the paths they point to.
 * GetPathBuilders leaves out the dead ones, and the number and colour of a new path follow from
 * the count of living ones.
 */
#include "game/editor/path_point_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "game/editor/path_point_builder.h"

namespace game {

PathPointBuilder& PathPointManager::AddNewPath() {
  const std::vector<PathPointBuilder*> paths = GetPathBuilders();
  engine::GameObject& object =
      world().CreateObject(fmt::format("Path_{}", paths.size()), &gameObject());
  object.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  auto& line = object.AddComponent<engine::LineRenderer>();
  line.SetWidth(lineWidth);
  if (!pathColors.empty()) {
    // The colours repeat: with three of them, the fourth path has three before it, and 3 % 3 = 0
    // gives it the first colour again.
    line.SetColor(pathColors[paths.size() % pathColors.size()]);
  }
  line.SetSortingLayer(lineSorting);
  auto& builder = object.AddComponent<PathPointBuilder>();
  builder.pointTemplate = pointTemplate;
  builder.startTemplate = startTemplate;
  builder.line = &line;
  builder.UpdatePathPoints();
  pathBuilders_.emplace_back(&builder);
  return builder;
}

std::vector<PathPointBuilder*> PathPointManager::GetPathBuilders() const {
  std::vector<PathPointBuilder*> paths;
  for (const engine::Ref<PathPointBuilder>& ref : pathBuilders_) {
    if (PathPointBuilder* path = ref.get()) paths.push_back(path);
  }
  return paths;
}

void PathPointManager::RemovePath(PathPointBuilder& path) {
  // The start marker is not a child of the path, so destroying the path's object would leave it
  // standing.
  path.RemoveStart();
  // Done while `path` still exists, since its address is what is compared; references already dead
  // are dropped on the way.
  std::erase_if(pathBuilders_, [&path](const engine::Ref<PathPointBuilder>& ref) {
    return ref.get() == nullptr || ref.get() == &path;
  });
  world().DestroyImmediate(path.gameObject());
}

void PathPointManager::RemoveAllPaths() {
  // GetPathBuilders returns a separate list, so RemovePath can shrink pathBuilders_ during the
  // loop.
  for (PathPointBuilder* path : GetPathBuilders())
    RemovePath(*path);
}

}  // namespace game
