/*
 * Turns a path record into scene objects and back. The child objects hold the truth and pathPoints
 * is a list reread from them, so code that needs it refreshes it first, and adding or removing a
 * point refreshes it again. Removed objects are destroyed immediately, which keeps the child count
 * and the list in step within a frame. LateUpdate then feeds the points to the line.
 */
#include "game/editor/path_point_builder.h"

#include <fmt/format.h>

#include "engine/core/world.h"

namespace game {

namespace {

engine::GameObject& Make(engine::World& world, const TemplateName& name, engine::GameObject* parent,
                         engine::Vec2 position) {
  // An empty name and an Instantiate that returns null both end in a plain object at the same
  // place, so callers always get one to name and keep.
  engine::GameObject* made =
      name.empty() ? nullptr : world.Instantiate(name, parent, {position.x, position.y, 0.0f});
  if (made == nullptr) {
    made = &world.CreateObject("", parent);
    made->transform().SetPosition({position.x, position.y, 0.0f});
  }
  return *made;
}

}  // namespace

void PathPointBuilder::UpdatePathPoints() {
  pathPoints.clear();
  for (engine::Transform* child : transform().children())
    pathPoints.emplace_back(&child->gameObject());
}

std::vector<Vector2> PathPointBuilder::PathPositions() {
  UpdatePathPoints();
  std::vector<Vector2> positions;
  positions.reserve(pathPoints.size());
  for (const engine::Ref<engine::GameObject>& point : pathPoints) {
    // A reference whose object is gone is skipped, so the result can be shorter than pathPoints.
    if (const engine::GameObject* object = point.get()) {
      positions.push_back(object->transform().position().xy());
    }
  }
  return positions;
}

void PathPointBuilder::SetPathPositions(const std::vector<Vector2>& positions) {
  UpdatePathPoints();
  // Stops at the shorter list: three positions for two points move those two and create no third.
  for (std::size_t i = 0; i < positions.size() && i < pathPoints.size(); ++i) {
    if (engine::GameObject* point = pathPoints[i].get()) {
      point->transform().SetPosition({positions[i].x, positions[i].y, 0.0f});
    }
  }
}

Paths PathPointBuilder::GetPaths() {
  Paths paths;
  paths.pathPoints = PathPositions();
  if (const engine::GameObject* start = startPoint.get()) {
    paths.startPaths = start->transform().position().xy();
  }
  return paths;
}

void PathPointBuilder::SetPathPoints(const Paths& paths) {
  // At once, so the new points are the only children when the list is read again.
  std::vector<engine::GameObject*> old;
  // Collected before any is destroyed, because destroying a child changes the list being walked.
  for (engine::Transform* child : transform().children())
    old.push_back(&child->gameObject());
  for (engine::GameObject* child : old)
    world().DestroyImmediate(*child);
  pathPoints.clear();
  for (std::size_t i = 0; i < paths.pathPoints.size(); ++i) {
    pathPoints.emplace_back(&MakePoint(paths.pathPoints[i], i));
  }
  SetStart(paths.startPaths);
}

engine::GameObject& PathPointBuilder::MakePoint(engine::Vec2 position, std::size_t index) {
  engine::GameObject& point = Make(world(), pointTemplate, &gameObject(), position);
  point.SetName(fmt::format("PathPoint_{}", index));
  return point;
}

engine::GameObject& PathPointBuilder::AddPoint(engine::Vec2 position) {
  UpdatePathPoints();
  // The index is the number of points already there, so a path with two points gets PathPoint_2.
  // The reread before it counts children that others added or removed.
  engine::GameObject& point = MakePoint(position, pathPoints.size());
  UpdatePathPoints();
  return point;
}

bool PathPointBuilder::RemoveLastPoint() {
  // Asks the transform, not pathPoints, which may be out of date since the last read.
  const int count = transform().childCount();
  if (count == 0) return false;
  world().DestroyImmediate(transform().GetChild(count - 1).gameObject());
  UpdatePathPoints();
  return true;
}

void PathPointBuilder::SetStart(engine::Vec2 position) {
  // The old marker goes first: startPoint is about to be overwritten, and the builder keeps no
  // other reference by which to remove it.
  RemoveStart();
  engine::GameObject& start = Make(world(), startTemplate, nullptr, position);
  start.SetName("startPoint");
  startPoint = &start;
}

void PathPointBuilder::RemoveStart() {
  if (engine::GameObject* start = startPoint.get()) world().DestroyImmediate(*start);
  startPoint = nullptr;
}

void PathPointBuilder::LateUpdate() {
  // Comes before the check for a line, so the list stays current on a path that draws none.
  UpdatePathPoints();
  engine::LineRenderer* drawn = line.get();
  if (drawn == nullptr) return;
  std::vector<engine::Vec3> positions;
  positions.reserve(pathPoints.size());
  for (const engine::Ref<engine::GameObject>& point : pathPoints) {
    if (const engine::GameObject* object = point.get()) {
      // Read afresh each frame, so the line follows a point while it is dragged.
      positions.push_back(object->transform().position());
    }
  }
  drawn->SetPositions(std::move(positions));
}

}  // namespace game
