/*
 * Turns a child's index into a cell: the column count comes first, then index modulo columns gives
 * the column and index divided by columns the row. Arrange and PreferredSize share that column
 * count, so the size reported and the places given agree. Padding is taken off before fitting or
 * aligning and added back for the final positions.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
  constraint_ = constraint;
  count_ = std::max(1, count);
}

int GridLayoutGroup::ColumnCount() {
  const int children = static_cast<int>(Children().size());
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      return count_;
    case Constraint::FixedRowCount:
      // Rounds up so the children never need more than count_ rows: 7 children in 3 rows give (7 +
      // 2) / 3 = 3 columns.
      return std::max(1, (children + count_ - 1) / count_);
    case Constraint::Flexible:
      break;
  }
  const auto* own = gameObject().GetComponent<RectTransform>();
  const Padding pad = padding();
  const float room = own != nullptr ? own->size().x - pad.left - pad.right : 0.0f;
  const float step = cellSize_.x + spacing_.x;
  // The last cell in a row has no gap after it, so one spacing is added to the room: 320 wide with
  // 100 cells and 10 gaps gives 330 / 110 = 3 columns.
  const int fit = step > 0.0f ? static_cast<int>(std::floor((room + spacing_.x) / step)) : 1;
  return std::max(1, fit);
}

Vec2 GridLayoutGroup::PreferredSize() {
  const int children = static_cast<int>(Children().size());
  // A row that is not full counts only the cells it uses, so two children in a five-column grid
  // ask for two cells of width.
  const int columns = std::min(ColumnCount(), std::max(1, children));
  const int rows = children > 0 ? (children + columns - 1) / columns : 0;
  const Padding pad = padding();
  auto extent = [](int cells, float cell, float gap) {
    return cells > 0 ? static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap
                     : 0.0f;
  };
  return {extent(children > 0 ? columns : 0, cellSize_.x, spacing_.x) + pad.left + pad.right,
          extent(rows, cellSize_.y, spacing_.y) + pad.top + pad.bottom};
}

void GridLayoutGroup::Arrange() {
  auto* own = gameObject().GetComponent<RectTransform>();
  if (own == nullptr) return;
  const int columns = ColumnCount();
  const Padding pad = padding();
  const Vec2 full = own->size();
  const Vec2 room{full.x - pad.left - pad.right, full.y - pad.top - pad.bottom};
  const Vec2 preferred = PreferredSize();
  const Vec2 offset = AlignmentOffset(
      {preferred.x - pad.left - pad.right, preferred.y - pad.top - pad.bottom}, room);
  int index = 0;
  // ColumnCount and PreferredSize refill the very list this loop walks, so both must run before
  // it.
  for (RectTransform* child : Children()) {
    const int column = index % columns;
    const int row = index / columns;
    Place(*child, pad.left + offset.x + static_cast<float>(column) * (cellSize_.x + spacing_.x),
          pad.top + offset.y + static_cast<float>(row) * (cellSize_.y + spacing_.y), cellSize_);
    ++index;
  }
}

}  // namespace engine
