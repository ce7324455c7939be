#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/cell_sort.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace game {

class BaseEnemy;

// A uniform grid of points (the registry's enemies by position), built in one pass and asked
// for everything near a circle. It answers a superset: the caller tests exact distances on the
// enemies' current positions, and the grid's reach covers how far they may have walked since
// it was built. Each entry keeps the enemy's place in the registry, so that a search can
// break ties as a walk of the registry in order would.
class EnemyGrid {
 public:
  struct Entry {
    engine::Ref<BaseEnemy> enemy;
    std::uint32_t order = 0;  // place in the registry
    engine::Vec2 at;          // where it stood when the grid was built
  };

  // Cells are this wide unless the field is too large for kMaxCells cells a side.
  static constexpr float kCellSize = 2.0f;
  static constexpr int kMaxCells = 256;

  void Clear();
  // Adds an enemy standing at `at`; entries added after Build wait for the next Build.
  void Add(const engine::Ref<BaseEnemy>& enemy, std::uint32_t order, engine::Vec2 at);
  // Sorts the added entries into cells. Points that are not finite are left out: no distance
  // test ever passes for them.
  void Build();

  // Calls visit(entry) for every entry that stood within `radius` grown by `reach` of `centre`
  // when the grid was built.
  template <class Visit>
  void ForEachNear(engine::Vec2 centre, float radius, Visit&& visit) const {
    if (cellStart_.empty()) return;
    const float r = radius + reach_;
    const int x0 = Column(centre.x - r);
    const int x1 = Column(centre.x + r);
    const int y0 = Row(centre.y - r);
    const int y1 = Row(centre.y + r);
    for (int y = y0; y <= y1; ++y) {
      const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_);
      const std::uint32_t begin = cellStart_[row + static_cast<std::size_t>(x0)];
      const std::uint32_t end = cellStart_[row + static_cast<std::size_t>(x1) + 1];
      for (std::uint32_t i = begin; i < end; ++i) {
        // Written so that a radius that is not a number lets everyone through.
        if (!((sorted_[i].at - centre).SquaredLength() > r * r)) visit(sorted_[i]);
      }
    }
  }

  // How far beyond a search's radius the grid looks: the longest walk since it was built.
  void SetReach(float reach) { reach_ = reach; }
  std::size_t size() const { return sorted_.size(); }

 private:
  int Cell(float value, float origin, int count) const {
    const float cell = std::floor((value - origin) * inverseCell_);
    if (!(cell > 0.0f)) return 0;  // also NaN
    return cell >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(cell);
  }
  int Column(float x) const { return Cell(x, origin_.x, columns_); }
  int Row(float y) const { return Cell(y, origin_.y, rows_); }

  std::vector<Entry> pending_;
  std::vector<Entry> sorted_;             // by cell, then by registry order
  std::vector<std::uint32_t> cellStart_;  // row-major; one past the last cell at the end
  engine::CellSortScratch scratch_;
  engine::Vec2 origin_;
  float inverseCell_ = 1.0f / kCellSize;
  int columns_ = 0;
  int rows_ = 0;
  float reach_ = 0.0f;
};

}  // namespace game
