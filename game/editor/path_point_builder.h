#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/line_renderer.h"
#include "game/data/config/config_types.h"
#include "game/data/config/map_data.h"

namespace game {

// An enemy path in the editor: the builder's direct children are its points, in child order,
// and a separate start marker (never a child, so never a point) is where its next-wave marker
// stands. It turns itself into a Paths record and back, and draws itself as a line.
class PathPointBuilder : public engine::Component {
 public:
  // Scene data: the point and start-marker templates (plain objects when empty).
  TemplateName pointTemplate;
  TemplateName startTemplate;
  engine::Ref<engine::LineRenderer> line;

  // The start marker, a root object of the scene; empty until one is set.
  engine::Ref<engine::GameObject> startPoint;
  // The points: the direct children in child order, as of the last UpdatePathPoints.
  std::vector<engine::Ref<engine::GameObject>> pathPoints;

  // Reads the children again. Runs after every change the builder makes and after each frame,
  // so children added, removed or reordered by anyone count from the next read.
  void UpdatePathPoints();
  // World (x, y) of every point in order.
  std::vector<Vector2> PathPositions();
  // Moves point i to (x, y, 0) for every i both lists have.
  void SetPathPositions(const std::vector<Vector2>& positions);
  // The path as a record; the start marker's place is (0, 0) without one (see hasStart).
  Paths GetPaths();
  // Replaces the points and the start marker with those of `paths`.
  void SetPathPoints(const Paths& paths);

  bool hasStart() const { return static_cast<bool>(startPoint); }
  engine::GameObject& AddPoint(engine::Vec2 position);
  // Removes the last point; false when there is none.
  bool RemoveLastPoint();
  // Puts the start marker at `position`, replacing the old one.
  void SetStart(engine::Vec2 position);
  // Removes the start marker.
  void RemoveStart();

 protected:
  void LateUpdate() override;

 private:
  engine::GameObject& MakePoint(engine::Vec2 position, std::size_t index);
};

}  // namespace game
