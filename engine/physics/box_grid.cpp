/*
 * Files boxes by the cell of their centre so that a query reads only nearby cells. Add puts each
 * finite box in pending_ or large_, and Build lays the pending ones out in sorted_ and cellStart_.
 * A small box is met by queries only after the next Build, a large one as soon as it is added.
 */
#include "engine/physics/box_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

void BoxGrid::Clear() {
  pending_.clear();
  sorted_.clear();
  large_.clear();
  // Empty cell starts tell ForEachMeeting that there is no grid to read.
  cellStart_.clear();
}

void BoxGrid::Add(std::uint32_t slot, Box box) {
  if (!std::isfinite(box.low.x) || !std::isfinite(box.low.y) || !std::isfinite(box.high.x) ||
      !std::isfinite(box.high.y)) {
    return;
  }
  if (box.high.x - box.low.x > kCellSize || box.high.y - box.low.y > kCellSize) {
    large_.push_back({box, slot});
  } else {
    pending_.push_back({box, slot});
  }
}

int BoxGrid::Cell(float value, float origin, int count) const {
  const float cell = std::floor((value - origin) * inverseCell_);
  if (!(cell > 0.0f)) return 0;  // also NaN
  // Values off the grid clamp to the edge cells, so a query's indices stay inside cellStart_.
  return cell >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(cell);
}

void BoxGrid::Build() {
  sorted_.clear();
  cellStart_.clear();
  if (pending_.empty()) return;
  Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  reach_ = {};
  for (const Item& item : pending_) {
    const Vec2 at = Centre(item.box);
    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    reach_ = {std::max(reach_.x, (item.box.high.x - item.box.low.x) * 0.5f),
              std::max(reach_.y, (item.box.high.y - item.box.low.y) * 0.5f)};
  }
  // Boxes spread wider than kMaxCells cells get wider cells (one far away, say).
  const float extent = std::max(high.x - low.x, high.y - low.y);
  // Centres spread over 1024 units get cells of 1024 / 256 = 4; the farthest centre then falls in
  // cell 256, hence the + 1 in the counts below.
  const float cell = std::max(kCellSize, extent / static_cast<float>(kMaxCells));
  inverseCell_ = 1.0f / cell;
  origin_ = low;
  columns_ = std::min(kMaxCells + 1, static_cast<int>((high.x - low.x) * inverseCell_) + 1);
  rows_ = std::min(kMaxCells + 1, static_cast<int>((high.y - low.y) * inverseCell_) + 1);

  const std::size_t cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
  SortIntoCells(
      pending_, cells,
      [this](const Item& item) {
        const Vec2 at = Centre(item.box);
        // With 6 columns, row 2 and column 3 give cell 15; neighbours in a row form one run of
        // sorted_.
        return static_cast<std::size_t>(Row(at.y)) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(Column(at.x));
      },
      sorted_, cellStart_, scratch_);
}

}  // namespace engine
