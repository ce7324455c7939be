/*
 * Groups points into square cells so that a circle search reads only nearby ones. Add collects
 * entries, Build measures their bounds, chooses the cell width and sorts them by cell, and
 * ForEachNear reads the result. Clear starts a new field.
 */
#include "game/battle/enemy_grid.h"

#include <algorithm>
#include <limits>

namespace game {

void EnemyGrid::Clear() {
  pending_.clear();
  sorted_.clear();
  cellStart_.clear();
}

void EnemyGrid::Add(const engine::Ref<BaseEnemy>& enemy, std::uint32_t order, engine::Vec2 at) {
  // One infinite coordinate would make the extent infinite and leave no usable cell width for the
  // other entries.
  if (!std::isfinite(at.x) || !std::isfinite(at.y)) return;
  pending_.push_back({enemy, order, at});
}

void EnemyGrid::Build() {
  sorted_.clear();
  cellStart_.clear();
  // The empty cellStart_ tells ForEachNear that there is nothing to search.
  if (pending_.empty()) return;
  engine::Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  engine::Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (const Entry& p : pending_) {
    low = {std::min(low.x, p.at.x), std::min(low.y, p.at.y)};
    high = {std::max(high.x, p.at.x), std::max(high.y, p.at.y)};
  }
  // A field wider than kMaxCells cells gets wider cells (a parked enemy far away, say).
  const float extent = std::max(high.x - low.x, high.y - low.y);
  // An extent of 100 keeps cells 2 wide; an extent of 1024 needs 1024 / 256 = 4.
  const float cell = std::max(kCellSize, extent / static_cast<float>(kMaxCells));
  inverseCell_ = 1.0f / cell;
  origin_ = low;
  // The extra column holds the far edge: a width of 10 with cells of 2 gives 6 columns, and the
  // last point falls in column 5.
  columns_ = std::min(kMaxCells + 1, static_cast<int>((high.x - low.x) * inverseCell_) + 1);
  rows_ = std::min(kMaxCells + 1, static_cast<int>((high.y - low.y) * inverseCell_) + 1);

  // Entries arrive in registry order, and the sort keeps it within each cell.
  const std::size_t cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
  engine::SortIntoCells(
      pending_, cells,
      [this](const Entry& entry) {
        // Numbering cells row by row puts neighbouring columns side by side in sorted_, so a
        // search reads each row as one run.
        return static_cast<std::size_t>(Row(entry.at.y)) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(Column(entry.at.x));
      },
      sorted_, cellStart_, scratch_);
}

}  // namespace game
