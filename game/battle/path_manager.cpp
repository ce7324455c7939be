/*
 * Turns the level's path records into scene objects and answers queries about them. SetPathPoints
 * has to run first; until then the lookups find no path and give their empty results. It adds one
 * entry per path to both pathList_ and directions_, in the same order, so one path index fits
 * both. The marker lists run parallel to each other but have their own count, since paths may
 * share a marker. Showing a line starts a countdown, and Update runs it down and hides the line.
 */
#include "game/battle/path_manager.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "game/battle/path_math.h"
#include "game/battle_ui/next_wave_view.h"

namespace game {

namespace {
// GetPaths returns a reference, so an unknown path number needs a list that outlives the call.
const std::vector<engine::Vec2> kNoPoints;
}

void PathManager::SetPathPoints(std::vector<Paths>& paths) {
  directions_.clear();
  pathList_.clear();
  for (std::size_t i = 0; i < paths.size(); ++i) {
    Paths& path = paths[i];
    engine::GameObject& pathParent =
        world().CreateObject(fmt::format("pathParent{}", i), &gameObject());
    pathParent.transform().SetPosition({path.startPaths.x, path.startPaths.y, 0.0f});

    // Paths that start at the same place share one marker.
    bool haveMarker = false;
    for (const engine::Vec2& at : nextWavePositions_) {
      if (path_math::SamePlace(at, path.startPaths)) haveMarker = true;
    }
    if (!haveMarker && !nextWavePrefab.empty()) {
      engine::GameObject* parent = parentNextWaves.get();
      engine::GameObject* marker = world().Instantiate(nextWavePrefab, parent);
      NextWaveView* view = marker == nullptr ? nullptr : marker->GetComponent<NextWaveView>();
      if (view != nullptr) {
        view->InitView();
        // A path without points passes its start twice, as there is no first point to aim at.
        const engine::Vec2 first = path.pathPoints.empty() ? path.startPaths : path.pathPoints[0];
        view->SetPosition(path.startPaths, first);
        view->Hide();
        // Both lists grow together, so one index names a marker and its place. A path whose marker
        // could not be made adds to neither, and the next path from that start tries again.
        nextWaves_.emplace_back(view);
        nextWavePositions_.push_back(path.startPaths);
      }
    }

    engine::GameObject* line = lineDirectionPrefab.empty()
                                   ? &world().CreateObject("", &gameObject())
                                   : world().Instantiate(lineDirectionPrefab, &gameObject());
    // An empty object stands in when the template gives nothing, so directions_ still gets this
    // path's entry and later indices do not shift.
    if (line == nullptr) line = &world().CreateObject("", &gameObject());
    line->SetName(fmt::format("direction{}", i));
    engine::LineRenderer* renderer = line->GetComponent<engine::LineRenderer>();
    if (renderer != nullptr) renderer->SetPositionCount(static_cast<int>(path.pathPoints.size()));
    for (std::size_t j = 0; j < path.pathPoints.size(); ++j) {
      const engine::Vec2 p = path.pathPoints[j];
      world()
          .CreateObject(fmt::format("PathPoint_{}", j), &pathParent)
          .transform()
          .SetPosition({p.x, p.y, 0.0f});
      if (renderer != nullptr) renderer->SetPosition(static_cast<int>(j), {p.x, p.y, 0.0f});
      // Each segment gets one arrow at its midpoint, turned along it: from (0, 0) to (0, 2) the
      // arrow stands at (0, 1), turned 90 degrees. The last point starts no segment.
      if (j + 1 < path.pathPoints.size() && !arrowPrefab.empty()) {
        const engine::Vec2 next = path.pathPoints[j + 1];
        const engine::Vec2 along = next - p;
        const float degrees = std::atan2(along.y, along.x) / engine::kDegreesToRadians;
        world().Instantiate(arrowPrefab, line, (p + next) * 0.5f, degrees);
      }
    }

    // Has to come before the copy below, or pathList_ would keep whatever distances the record
    // held earlier.
    path.DistanceFromPointToEnd = path_math::DistancesToEnd(path.pathPoints);
    pathList_.push_back(path);
    line->SetActive(false);
    directions_.push_back({line, 0.0f});
  }
}

// With three paths, number 3 gives entry 2, while 0 and 4 give null. The pointer is good only
// until SetPathPoints refills pathList_.
const Paths* PathManager::PathByNumber(int pathNumber) const {
  if (pathNumber < 1 || pathNumber > pathCount()) return nullptr;
  return &pathList_[static_cast<std::size_t>(pathNumber - 1)];
}

const std::vector<engine::Vec2>& PathManager::GetPaths(int pathNumber) const {
  const Paths* path = PathByNumber(pathNumber);
  return path == nullptr ? kNoPoints : path->pathPoints;
}

// Reads the first walking point, not startPaths; an unknown or empty path gives a default
// position.
engine::Vec2 PathManager::GetStartPosition(int pathNumber) const {
  const Paths* path = PathByNumber(pathNumber == 0 ? 1 : pathNumber);
  if (path == nullptr || path->pathPoints.empty()) return {};
  return path->pathPoints.front();
}

// Unlike in GetStartPosition, path number 0 is unknown here and gives a distance of 0.
float PathManager::GetDistanceToEnd(int pathNumber, engine::Vec2 position, int indexOfPath) const {
  const Paths* path = PathByNumber(pathNumber);
  return path == nullptr ? 0.0f : path_math::DistanceToEnd(*path, position, indexOfPath);
}

// Markers belong to starts, not paths, so the path's start is matched against the marker places.
// Two paths with one start therefore show the same marker.
void PathManager::ShowNextWave(int pathIndex, float seconds) {
  const Paths* path = PathByNumber(pathIndex + 1);
  if (path == nullptr) return;
  for (std::size_t m = 0; m < nextWaves_.size(); ++m) {
    if (!path_math::SamePlace(nextWavePositions_[m], path->startPaths)) continue;
    if (NextWaveView* view = nextWaves_[m].get()) view->Show(seconds);
    return;
  }
}

void PathManager::HideNextWaves() {
  for (const auto& marker : nextWaves_) {
    if (NextWaveView* view = marker.get()) view->Hide();
  }
}

NextWaveView* PathManager::GetNextWaveByIndex(int index) const {
  if (index < 0 || index >= nextWaveCount()) return nullptr;
  return nextWaves_[static_cast<std::size_t>(index)].get();
}

void PathManager::ShowDirection(int pathIndex) {
  if (pathIndex < 0 || pathIndex >= static_cast<int>(directions_.size())) return;
  Direction& direction = directions_[static_cast<std::size_t>(pathIndex)];
  if (engine::GameObject* line = direction.line.get()) line->SetActive(true);
  direction.hideIn = kDirectionShowSeconds;
  // Raised for every valid index, even if the line object is gone, and after the timer is set, so
  // listeners see the finished state.
  onDirectionShown_.Invoke(pathIndex);
}

void PathManager::HideAllDirection() {
  for (Direction& direction : directions_) {
    if (engine::GameObject* line = direction.line.get()) line->SetActive(false);
    // Zero marks the countdown as idle, so Update passes the entry over.
    direction.hideIn = 0.0f;
  }
}

bool PathManager::directionShown(int pathIndex) const {
  engine::GameObject* line = direction(pathIndex);
  return line != nullptr && line->activeSelf();
}

engine::GameObject* PathManager::direction(int pathIndex) const {
  if (pathIndex < 0 || pathIndex >= static_cast<int>(directions_.size())) return nullptr;
  return directions_[static_cast<std::size_t>(pathIndex)].line.get();
}

void PathManager::RestartGame() {
  HideNextWaves();
  HideAllDirection();
}

void PathManager::Update() {
  // Game time: a line shown while time stands still stays up until 4 s of play have passed.
  const float delta = world().time().deltaTime();
  for (Direction& direction : directions_) {
    if (direction.hideIn <= 0.0f) continue;
    direction.hideIn -= delta;
    // The line is hidden once, in the frame that brings the timer to zero or below; later frames
    // stop at the first test.
    if (direction.hideIn > 0.0f) continue;
    if (engine::GameObject* line = direction.line.get()) line->SetActive(false);
  }
}

}  // namespace game
