#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/event/event.h"
#include "game/data/config/config_types.h"
#include "game/data/config/map_data.h"

namespace game {

class NextWaveView;

// The level's enemy paths as the battle uses them: the points enemies walk, the remaining
// distance from each point to the gate (towers rank targets by it), one next-wave marker per
// distinct path start and one direction line per path. Path numbers are 1-based; marker and
// line indices are 0-based.
class PathManager : public engine::Component {
 public:
  // How long a direction line stays up, in game seconds.
  static constexpr float kDirectionShowSeconds = 4.0f;

  // Scene data.
  TemplateName arrowPrefab;
  TemplateName lineDirectionPrefab;  // root carries a LineRenderer
  TemplateName nextWavePrefab;       // root carries a NextWaveView
  engine::Ref<engine::GameObject> parentNextWaves;

  // Fills each record's DistanceFromPointToEnd (the one configuration field a battle writes),
  // keeps a copy, and builds the markers and direction lines.
  void SetPathPoints(std::vector<Paths>& paths);

  int pathCount() const { return static_cast<int>(pathList_.size()); }
  const std::vector<Paths>& pathList() const { return pathList_; }
  // Points of path `pathNumber` (1-based). Out of range: an empty list.
  const std::vector<engine::Vec2>& GetPaths(int pathNumber) const;
  // First point of the path; 0 counts as 1.
  engine::Vec2 GetStartPosition(int pathNumber) const;
  // Remaining walk of an enemy at `position` heading for point `indexOfPath` of its path.
  float GetDistanceToEnd(int pathNumber, engine::Vec2 position, int indexOfPath) const;

  void ShowNextWave(int pathIndex, float seconds);
  void HideNextWaves();
  NextWaveView* GetNextWaveByIndex(int index) const;
  int nextWaveCount() const { return static_cast<int>(nextWaves_.size()); }

  // Shows the path's line; showing it again restarts its hide timer.
  void ShowDirection(int pathIndex);
  void HideAllDirection();
  bool directionShown(int pathIndex) const;
  engine::GameObject* direction(int pathIndex) const;
  void RestartGame();

  // Raised each time a direction line is shown, with its path index (the battle tutorial).
  engine::Event<int>& onDirectionShown() { return onDirectionShown_; }

 protected:
  void Update() override;

 private:
  const Paths* PathByNumber(int pathNumber) const;

  std::vector<engine::Ref<NextWaveView>> nextWaves_;
  std::vector<engine::Vec2> nextWavePositions_;
  struct Direction {
    engine::Ref<engine::GameObject> line;
    float hideIn = 0.0f;
  };
  std::vector<Direction> directions_;
  std::vector<Paths> pathList_;
  engine::Event<int> onDirectionShown_;
};

}  // namespace game
